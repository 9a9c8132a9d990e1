#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// Asks for the player's consent to the privacy policy. Loading waits for it.
class GDPRAlertPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::GDPRAlertCanvas; }
    Navigations GetNavigations() override { return {}; }

protected:
    void OnCreate() override;

private:
    void OnClickedSure();
};

} // namespace Tavrelo::Game
