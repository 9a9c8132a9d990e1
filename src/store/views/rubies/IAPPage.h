#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// A plain list of the ruby packages. No screen leads here; players buy rubies in the shop's first tab.
class IAPPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::IAPCanvas; }
    Navigations GetNavigations() override {
        return {[this] { ClosePage(true); }};
    }

protected:
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
};

} // namespace Tavrelo::Game
