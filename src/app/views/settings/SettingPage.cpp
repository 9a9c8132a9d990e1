/*
 * Closes the settings along one path, whether the button or the navigation handler asks for it:
 * two asset bundles are unloaded, SetHomePageActive is sent, and the page is closed last.
 */
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/BasePage.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"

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
        // The row cells of the settings lists and of the language picker are named under
        // prefab_setting too.
        for (const char* bundle : {"ui_setting_sheets", "prefab_setting"}) {
            AssetManager::UnloadAssetBundle(bundle);
        }
        Send(MessageType::SetHomePageActive);
        UIManager::Instance().CloseUI(UIType::SettingCanvas, false);
    }
};

LUMFERN_COMPONENT(SettingPage);

} // namespace Tavrelo::Game
