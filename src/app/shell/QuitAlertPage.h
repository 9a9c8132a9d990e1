#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// Asks before the back key leaves the game.
class QuitAlertPage : public BasePage {
public:
    static void OpenAlert();

    UIType GetUIType() const override { return UIType::QuitAlert; }
    // The application's own back handling closes it.
    Navigations GetNavigations() override;

protected:
    void OnCreate() override;

private:
    void Stay();
    void Quit();

    bool m_disableAllButtons = false;
};

} // namespace Tavrelo::Game
