/*
 * Fills the ticket shop from LotteryTicketsConfigDatabase, one cell for each pack, and closes it
 * after a purchase or when the lottery expires.
 */
#include "events/views/lottery/LotteryPurchaseAlertCanvas.h"

#include "engine/scene/Registry.h"
#include "events/views/lottery/LotteryPurchaseCellView.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(LotteryPurchaseAlertCanvas);

void LotteryPurchaseAlertCanvas::OpenPage() {
    UIManager::Instance().OpenUI(UIType::LotteryPurchaseAlertCanvas);
}

void LotteryPurchaseAlertCanvas::OnEnable() {
    BaseEventAlert::OnEnable();
    LaySoilBackground();
    // The message is not checked for its product, so the success of another purchase closes the
    // shop too.
    Subscribe(MessageType::Model_IAP_BuyProduct_Success, this, [this] { ClosePage(); });
    Subscribe(MessageType::Lottery_Page_Expired, this, [this] { ClosePage(); });
    Child<ListViewCtrl>("root/bg_alert/content")
        .Show<LotteryPurchaseCellView>(LotteryTicketsConfigDatabase::Instance().TicketsConfigs(),
                                       &LotteryPurchaseCellView::UpdateCellView);
}

} // namespace Tavrelo::Game
