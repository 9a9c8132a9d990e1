#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// Counts the gifts that the watch has found, and opens one kind of them with each press.
class AppleWatchLuckyPackAlertPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::AppleWatchLuckyPackAlertCanvas; }
    Navigations GetNavigations() override {
        return {[this] { ClosePage(); }};
    }
    void SetUIParams(const Params& params) override;

protected:
    void OnEnable() override;

private:
    // The soil of the first world.
    void UpdateContent();
    void OnClickSubmit();
};

} // namespace Tavrelo::Game
