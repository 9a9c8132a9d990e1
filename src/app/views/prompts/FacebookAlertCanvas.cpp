#include "app/views/prompts/FacebookAlertCanvas.h"

#include "app/rules/AppConstants.h"
#include "app/rules/SettingActions.h"
#include "engine/scene/Registry.h"
#include "framework/UIManager.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(FacebookAlertCanvas);

void FacebookAlertCanvas::OpenFacebookRatePage() {
    UIManager::Instance().OpenUI(UIType::FacebookRateAlert);
}

void FacebookAlertCanvas::OnCreate() {
    SetTextAt("root/bg_alert/buttonbar/ruby", fmt::format("+{}", AppConstants::RUBY_REWARD_FOR_LIKE));
    WhenClicked("root/bg_alert/btn_close", [this] { ClosePage(); });
    WhenClicked("root/bg_alert/buttonbar/button", [this] {
        SettingActions::FollowUs(true);
        ClosePage();
    });
}

} // namespace Tavrelo::Game
