#pragma once

#include "framework/BasePage.h"

namespace Tavrelo::Game {

// Invites the player to follow the game on the edition's social network, for a reward.
class FacebookAlertCanvas : public BasePage {
public:
    static void OpenFacebookRatePage();

    UIType GetUIType() const override { return UIType::FacebookRateAlert; }
    Navigations GetNavigations() override {
        return {[this] { ClosePage(); }};
    }
    void SetUIParams(const Params& params) override;

protected:
    void OnCreate() override;
};

} // namespace Tavrelo::Game
