#pragma once

#include "state/views/BaseCurrencyPage.h"

namespace Tavrelo::Game {

// The task page: beginner lines, daily tasks and achievements, each on a tab.
class TutorialTaskPage : public BaseCurrencyPage {
public:
    // Opening counts the lines that were new as seen.
    static void OpenTutorialTaskPage();
    static void OnCloseButtonClicked();

    UIType GetUIType() const override { return UIType::TutorialTaskCanvas; }

protected:
    void OnCreate() override;
};

} // namespace Tavrelo::Game
