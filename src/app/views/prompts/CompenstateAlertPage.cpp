/*
 * Fills a prompt with the prices handed to it as parameters, and credits nothing itself. The left
 * button and the back navigation share one Close, which also unloads the bundle that the
 * background sprite came from.
 */
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/BasePage.h"
#include "state/rules/CurrencyPriceModel.h"
#include "state/views/CommonUpdateButton.h"
#include "state/views/HomeSoil.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {

// Shows a returning player the "Prices" that have already been credited to them.
class CompenstateAlertPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::CompenstateAlertCanvas; }
    Navigations GetNavigations() override {
        return {[this] { Close(); }};
    }

    void SetUIParams(const Params& params) override {
        LayHomeSoil(Child<AlphaChannelSplitableImage>("root/bg_alert"));
        SetSpriteAt("root/bg_alert/bg", AssetManager::LoadSprite("ui_compensation_sheets", "bg_king"));
        // The opener has to pass the model under this exact key and as a CurrencyPriceModel.
        Child<CommonUpdateButton>("root/bg_alert/detailAlert/CommonUpdateButton")
            .UpdateComponents(CommonUpdateButton::PageType::Compenstate,
                              params.Get<CurrencyPriceModel>("Prices"));
    }

protected:
    void OnCreate() override {
        WhenClicked("root/bg_alert/detailAlert/LeftButton", [this] { Close(); });
    }

private:
    // The counterpart of the LoadSprite call in SetUIParams. A new way out of the page should come
    // through here too, or it would skip the unloading.
    void Close() {
        AssetManager::UnloadAssetBundle("ui_compensation_sheets");
        ClosePage();
    }
};

LUMFERN_COMPONENT(CompenstateAlertPage);

} // namespace Tavrelo::Game
