#pragma once

#include "framework/Message.h"
#include "home/views/HomePart.h"

namespace Tavrelo::Game {

// Answers the OpenUI message of the bar buttons: it turns a button's tag into the page to open.
class HomeRouter : public HomePart {
public:
    // Tells how many more kinds of plant a feature waits for.
    static void ShowUserLevelLockAlert(int neededCount);

protected:
    void OnEnable() override;

private:
    void OpenUI(const Message& message);
    void Route(EnumTagType tag, Params params);
};

} // namespace Tavrelo::Game
