#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"
#include "store/views/offers/OfferCountdown.h"

namespace Tavrelo::Game {

// One offer, named by the parameter "PackId": what it holds, its discount, its price and its time left.
class RandomPackAlertPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::RandomPackAlertCanvas; }
    Navigations GetNavigations() override {
        return {[this] { OnCloseButtonClicked(); }};
    }
    void SetUIParams(const Params& params) override;

protected:
    void OnEnable() override;

private:
    void UpdateContent();
    void UpdateLeftTime();
    void OnBuyBtnClick();
    void OnBuyProductSuccess() { ClosePage(); }
    void OnBuyProductFailed() { UpdateContent(); }
    void OnCloseButtonClicked() { ClosePage(); }

    OfferCountdown m_countdown;
};

} // namespace Tavrelo::Game
