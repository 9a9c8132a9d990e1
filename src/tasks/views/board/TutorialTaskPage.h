#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// The task page: beginner lines, daily tasks and achievements, each on a tab.
class TutorialTaskPage : public BasePage {
public:
    // Opening counts the lines that were new as seen.
    static void OpenTutorialTaskPage();
    static void UpdateNewDisplayValue();
    static void OnCloseButtonClicked();

    UIType GetUIType() const override { return UIType::TutorialTaskCanvas; }
    Navigations GetNavigations() override { return {&TutorialTaskPage::OnCloseButtonClicked}; }

protected:
    void OnCreate() override;
};

} // namespace Tavrelo::Game
