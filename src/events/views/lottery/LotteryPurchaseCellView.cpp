/*
 * Fills one row of the ticket shop by joining a configured pack with the store product of the same
 * id, and starts the purchase on a click.
 */
#include "events/views/lottery/LotteryPurchaseCellView.h"

#include "engine/core/Lookup.h"
#include "engine/scene/Registry.h"
#include "events/rules/LotteryModel.h"
#include "state/rules/Player.h"
#include "store/rules/IAPCtrl.h"
#include "store/rules/IAPProduct.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(LotteryPurchaseCellView);

void LotteryPurchaseCellView::UpdateCellView(const LotteryTicketsConfig& pack) {
    const std::vector<IAPProduct> products = Player().GetReleasedLotteryTickets();
    // The pointer leads into the local list, so it serves only within this call. Without a match
    // the price stays blank.
    const IAPProduct* product = FindRow(products, &IAPProduct::productId, pack.productId);
    SetSpriteAt("icon", Sprite::Load("ui_event_sheets/icon_ticket_pack_" + pack.id));
    SetTextAt("count", fmt::format("X{}", pack.count));
    SetTextAt("btn/price", product ? product->GetFriendlyProductPriceString() : "");
    // The id is copied because the click comes after this call has ended. Validity is asked at the
    // click, since the lottery may end while the shop is open.
    WhenClicked("btn", [productId = pack.productId] {
        if (Player().GetUserModel().lotteryModel->IsValid()) {
            Player().IAPController().BuyProductID(productId);
        }
    });
}

} // namespace Tavrelo::Game
