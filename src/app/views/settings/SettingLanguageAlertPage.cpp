/*
 * Sets up the language picker's page: its background is handed to LayHomeSoil on creation, and the
 * close button and the navigation handler both end in ClosePage, so leaving by either road does
 * the same and saves no choice.
 */
#include "engine/scene/Registry.h"
#include "framework/BasePage.h"
#include "state/views/HomeSoil.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {

// The frame of the language picker.
class SettingLanguageAlertPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::SettingLanguageCanvas; }
    Navigations GetNavigations() override {
        return {[this] { ClosePage(); }};
    }

protected:
    void OnCreate() override {
        WhenClicked("root/btn_close", [this] { ClosePage(); });
        LayHomeSoil(Child<AlphaChannelSplitableImage>("root/bg_alert"));
    }
};

LUMFERN_COMPONENT(SettingLanguageAlertPage);

} // namespace Tavrelo::Game
