#include "engine/scene/Registry.h"
#include "framework/BasePage.h"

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
        WhenClicked("root/bg_alert/btn_close", [this] { ClosePage(); });
    }
};

LUMFERN_COMPONENT(SettingLanguageAlertPage);

} // namespace Tavrelo::Game
