#include "engine/scene/Registry.h"
#include "framework/BasePage.h"
#include "framework/MessageCenter.h"

namespace Tavrelo::Game {

// The settings, with their three tabs.
class SettingPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::SettingCanvas; }
    Navigations GetNavigations() override {
        return {[this] { OnCloseButtonClicked(); }};
    }

protected:
    void OnCreate() override { WhenClicked(CLOSE_BUTTON_PATH, &SettingPage::OnCloseButtonClicked); }

private:
    void OnCloseButtonClicked() {
        Send(MessageType::SetHomePageActive);
        ClosePage();
    }
};

LUMFERN_COMPONENT(SettingPage);

} // namespace Tavrelo::Game
