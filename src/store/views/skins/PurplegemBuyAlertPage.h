#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// Introduces the amethyst tree to a player who has none, and leads to the shop's trees.
class PurplegemBuyAlertPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::PurplegemBuyAlertCanvas; }
    Navigations GetNavigations() override {
        return {[this] { ClosePage(); }};
    }

protected:
    void OnEnable() override;
    void SetUIParams(const Params& params) override;

private:
    void OnClickSubmit();
};

} // namespace Tavrelo::Game
