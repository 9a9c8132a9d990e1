#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

#include <string>
#include <vector>

namespace Tavrelo::Game {

// A line of text that rises over the screen and goes by itself. Every call makes a toast of its own.
class TinyTipsPage : public BaseBehaviour {
public:
    static void OpenWithTips(const std::string& text);
    // With no screen the texts are recorded instead, oldest first.
    static std::vector<std::string>& RecordedTips();

    void ShowTip(const std::string& text);

private:
    Routine ScrollTextAndCloseCanvas();
};

} // namespace Tavrelo::Game
