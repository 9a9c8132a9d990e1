/*
 * Offers the loop pass's premium row and previews the bonus rewards of the levels already reached.
 * The preview is built once, when the alert is enabled. A click on the button ends in closing the
 * alert, whether or not the rubies suffice, and so does the end of the cycle.
 */
#include "events/views/pass/LoopPassPurchaseAlertCanvas.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "events/rules/LoopPassModel.h"
#include "events/rules/PassRewardConfigDatabase.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "state/views/CommonItemView.h"
#include "ui/alerts/AlertController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(LoopPassPurchaseAlertCanvas);

void LoopPassPurchaseAlertCanvas::OpenLoopPassPurchasePage() {
    UIManager::Instance().OpenUI(UIType::LoopPassPurchaseAlertCanvas);
}

void LoopPassPurchaseAlertCanvas::OnEnable() {
    BaseEventAlert::OnEnable();
    LaySoilBackground();
    Subscribe(MessageType::Loop_Pass_Expired, this, [this] { ClosePage(); });
    WhenClicked("root/bg_alert/btn", &LoopPassPurchaseAlertCanvas::OnBuyClicked);
    SetTextAt("root/bg_alert/btn/price", std::to_string(LoopPassDefines::ADVANCE_PASS_COST));
    ShowReachedRewards();
}

void LoopPassPurchaseAlertCanvas::ShowReachedRewards() {
    std::vector<CommonItemViewModel> rewards;
    for (const auto& level : AppContext::Instance().GetPassRewardConfigDatabase().LoopPassRewardConfigs()) {
        // A level counts from exactly its condition on: with 30 points, levels at 10, 20 and 30
        // are included and one at 40 is not.
        if (level.Condition <= Player().GetUserModel().loopPassModel->Point) {
            // Merged into one list across the levels, rather than shown level by level.
            UserContext::MergeRewards(rewards, Player().GetParsePassRewards(level.bonusRewards));
        }
    }
    Child<ListViewCtrl>("root/bg_alert/board/rewards")
        .Show<CommonItemView>(rewards, &CommonItemView::UpdateItemView);
    // The tip takes the place of the list when there is no reward to preview.
    SetActiveAt("root/bg_alert/board/tip", rewards.empty());
}

void LoopPassPurchaseAlertCanvas::OnBuyClicked() {
    // BuyLoopPassVip is called only if this succeeds; otherwise the dialog about missing rubies
    // opens.
    if (Player().AffordSpendCurrency(CurrencyType::Ruby, LoopPassDefines::ADVANCE_PASS_COST)) {
        Player().BuyLoopPassVip();
    } else {
        AlertController::ShowRubyNotEnoughDailog();
    }
    ClosePage();
}

} // namespace Tavrelo::Game
