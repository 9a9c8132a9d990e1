#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// Shows what a festival chest held, which it is told just after it opens. A tap anywhere closes it.
class HalloweenChetOpenCanvas : public BasePage {
public:
    UIType GetUIType() const override { return UIType::HalloweenChetOpanCanvas; }
    Navigations GetNavigations() override;
    void SetUIParams(const Params& params) override;

protected:
    void OnEnable() override;

private:
    Routine Unfold();
    void OnReceiveRewards(const Message& message);
    void SetCurrencyDisplay(double amount, std::string_view column);
};

} // namespace Tavrelo::Game
