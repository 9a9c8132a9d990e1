/*
 * Runs the seed store's list, its countdown and its paid refresh button. OnCreate sets up two
 * sections, a single shelf of mixed pieces and then one shelf for each of the player's worlds.
 * OnEnable subscribes to the store's changes and reloads the list, and every such change leads to
 * OnRefreshContens. The cells fetch their own data, so a refresh only has to fill them again.
 */
#include "nursery/views/store/KnapsyStoreContentView.h"

#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "nursery/rules/PackagestoreSeedspieceDatabase.h"
#include "nursery/views/store/KnapsyStoreLineCell.h"
#include "nursery/views/store/KnapsyStoreSeedsLineCell.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(KnapsyStoreContentView);

void KnapsyStoreContentView::OnCreate() {
    constexpr Vec2 SHELF_SIZE{928, 680};
    constexpr int SHELF_SPACING = 10;
    m_list.Attach(Child<CollectionView>("CollectionView"));
    // The rows are one list: the world rows keep the same distance from the first row as from each other.
    m_list.AddSection<KnapsyStoreSeedsLineCell>(
        {.cell = "prefab_dish/knapsy_store_seeds_linecell",
         .size = SHELF_SIZE,
         .insets = {.bottom = SHELF_SPACING},
         .lineSpacing = SHELF_SPACING},
        [] { return 1; }, [](KnapsyStoreSeedsLineCell& cell, int) { cell.UpdateContents(); });
    // Rows count from 0 but world orders from 1, so row 0 shows world order 1. The number of
    // worlds is asked for anew at each call.
    m_list.AddSection<KnapsyStoreLineCell>(
        {.cell = "prefab_dish/knapsy_store_linecell", .size = SHELF_SIZE, .lineSpacing = SHELF_SPACING},
        [] { return static_cast<int>(Player().GetUserModel().Worlds().size()); },
        [](KnapsyStoreLineCell& cell, int row) { cell.UpdateContents(row + 1); });
    // The price is a constant, so it is written once here and left out of the refreshes.
    SetTextAt("Bottom/freshButtonBar/Button/price",
              CustomDouble(PackagestoreSeedspieceDatabase::PAYED_REFRESH_PRICE).ToString());
    WhenClicked("Bottom/freshButtonBar/Button", &KnapsyStoreContentView::OnFreshButtonClicked);
}

void KnapsyStoreContentView::OnFreshButtonClicked() {
    Player().PaiedToRefreshStorePieces(m_hasRubyAlertOpend);
}

// A purchase may complete later than its tap, from its confirmation.
void KnapsyStoreContentView::OnEnable() {
    BaseBehaviour::OnEnable();
    // Stock changes, both kinds of purchase and a change in what can be bought all need the same
    // refill.
    for (MessageType change :
         {MessageType::View_PackageStore_RefreshContens, MessageType::Model_BuyTheSeedPiece,
          MessageType::Model_BuySeedPack, MessageType::View_PacgageStore_RefreshPiecesBuyableState}) {
        Subscribe(change, this, &KnapsyStoreContentView::OnRefreshContens);
    }
    Send(MessageType::View_Dish_UpdateVerastileBar, {{"Active", true}});
    // Covers changes made before this view was enabled and subscribed.
    m_list.Reload();
}

void KnapsyStoreContentView::OnUpdate() {
    const TimeSpan left = Player().GetUserModel().FreeRefreshTime;
    // Hours, minutes and seconds of 1, 5 and 9 read 01:05:09 on the line below the label.
    SetTextAt("Bottom/timer", fmt::format("{}\n{:02}:{:02}:{:02}", Tr("dish.plantstore.package.freshtime"),
                                          left.Hours(), left.Minutes(), left.Seconds()));
}

void KnapsyStoreContentView::OnRefreshContens() {
    Send(MessageType::View_Dish_UpdateVerastileBar, {{"Active", true}});
    Send(MessageType::View_Dish_UpdateTabbedage);
    // Only the visible cells are filled again, unlike the full reload in OnEnable.
    m_list.RefillVisible();
}

} // namespace Tavrelo::Game
