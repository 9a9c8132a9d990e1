#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// Tells a player from before the chips, once, that their super plants' progress has become chips.
class ConvertSuperPlantAlertCanvas : public BasePage {
public:
    UIType GetUIType() const override { return UIType::ConvertSuperPlantAlertCanvas; }
    Navigations GetNavigations() override;
    void SetUIParams(const Params& params) override;

protected:
    void OnCreate() override;
};

} // namespace Tavrelo::Game
