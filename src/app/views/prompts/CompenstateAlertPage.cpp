#include "engine/scene/Registry.h"
#include "framework/BasePage.h"
#include "state/rules/CurrencyPriceModel.h"
#include "state/views/CommonUpdateButton.h"

namespace Tavrelo::Game {

// Shows a returning player the "Prices" that have already been credited to them.
class CompenstateAlertPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::CompenstateAlertCanvas; }
    Navigations GetNavigations() override {
        return {[this] { ClosePage(); }};
    }

    void SetUIParams(const Params& params) override {
        Child<CommonUpdateButton>("root/bg_alert/detailAlert/CommonUpdateButton")
            .UpdateComponents(CommonUpdateButton::PageType::Compenstate,
                              params.Get<CurrencyPriceModel>("Prices"));
    }

protected:
    void OnCreate() override {
        WhenClicked("root/bg_alert/detailAlert/LeftButton", [this] { ClosePage(); });
    }
};

LUMFERN_COMPONENT(CompenstateAlertPage);

} // namespace Tavrelo::Game
