/*
 * Shows the follow invitation with its ruby reward, and on the main button starts the follow
 * action and closes. The amount is only displayed here; this code adds no rubies itself.
 */
#include "app/views/prompts/FacebookAlertCanvas.h"

#include "app/rules/AppConstants.h"
#include "app/rules/SettingActions.h"
#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "framework/UIManager.h"
#include "state/views/HomeSoil.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(FacebookAlertCanvas);

void FacebookAlertCanvas::OpenFacebookRatePage() {
    UIManager::Instance().OpenUI(UIType::FacebookRateAlert);
}

void FacebookAlertCanvas::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    LayHomeSoil(Child<AlphaChannelSplitableImage>("root/bg_alert"));
    // A reward of 5 would read "+5".
    SetTextAt("root/bg_alert/content/buttonbar/ruby/text",
              fmt::format("+{}", AppConstants::RUBY_REWARD_FOR_LIKE));
}

void FacebookAlertCanvas::OnCreate() {
    // Leaves without calling FollowUs, as the back navigation does.
    WhenClicked("root/bg_alert/btn_close", [this] { ClosePage(); });
    WhenClicked("root/bg_alert/content/buttonbar/button", [this] {
        Log::Info("OnLikeUsFaceBookButtonClicked");
        SettingActions::FollowUs(true);
        ClosePage();
    });
}

} // namespace Tavrelo::Game
