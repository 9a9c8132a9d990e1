#pragma once

#include "framework/LanguageInfo.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

// A page with one of each widget, to look at after a change to the drawing or the kit.
class WidgetGallery : public BaseBehaviour {
public:
    // For English, Russian or Simplified Chinese.
    void ShowTexts(const LanguageInfo& language);

protected:
    void OnCreate() override;

private:
    void SetUpList();
    // Prints what the window's user did, the first time only, for the script that drives it.
    static void TellOnce(bool happened, bool& told, const char* what);

    ListSource m_list;
    std::string m_rowTitle;
    bool m_hasSlidToTheEnd = false;
    bool m_hasScrolled = false;
};

} // namespace Tavrelo::Game
