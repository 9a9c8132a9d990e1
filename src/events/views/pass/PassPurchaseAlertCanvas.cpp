/*
 * Shows the premium pass's price and rewards and hands the purchase to the store. The buy click
 * leaves the alert open; Model_IAP_BuyProduct_Success closes it later.
 */
#include "events/views/pass/PassPurchaseAlertCanvas.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "events/rules/PassModel.h"
#include "events/rules/PassRewardConfigDatabase.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "state/views/CommonItemView.h"
#include "store/rules/IAPCtrl.h"
#include "store/rules/IAPProduct.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(PassPurchaseAlertCanvas);

void PassPurchaseAlertCanvas::OpenPassPurchasePage() {
    UIManager::Instance().OpenUI(UIType::PassPurchaseAlertCanvas);
}

void PassPurchaseAlertCanvas::OnEnable() {
    BaseEventAlert::OnEnable();
    LaySoilBackground();
    // The product is not checked, so the success of another purchase closes the alert as well.
    Subscribe(MessageType::Model_IAP_BuyProduct_Success, this, [this] { ClosePage(); });
    WhenClicked("root/bg_alert/btn", &PassPurchaseAlertCanvas::OnBuyClicked);
    SetTextAt("root/bg_alert/btn", Player().GetReleasedPass().GetFriendlyProductPriceString());
    Child<ListViewCtrl>("root/bg_alert/board/rewards")
        .Show<CommonItemView>(AppContext::Instance().GetPassRewardConfigDatabase().AdvancedRewards(),
                              &CommonItemView::UpdateItemView);
}

void PassPurchaseAlertCanvas::OnBuyClicked() {
    const PassModel& season = *Player().GetUserModel().passModel;
    // Asked again at the click, since the season may have ended or the pass been bought since the
    // alert opened. In either case the alert just closes and no purchase starts.
    if (season.IsValid() && !season.Advanced) {
        Player().IAPController().BuyProductID(Player().GetReleasedPass().productId);
    } else {
        ClosePage();
    }
}

} // namespace Tavrelo::Game
