#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// The hint that steps can be exchanged, which leads to the energy page.
class ConvertResourcesAlertPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::ConvertResourcesAlertCanvas; }
    Navigations GetNavigations() override;
    void SetUIParams(const Params& params) override;

protected:
    void OnCreate() override;

private:
    void OnCloseButtonClicked() { ClosePage(); }
    void OnConvertButtonClicked();
};

} // namespace Tavrelo::Game
