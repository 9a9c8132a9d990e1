/*
 * Shows how much the warehouse holds and what the next level adds, and offers the upgrade.
 * UpdateContents reads its figures anew from the player's model, and runs when the view is
 * enabled, when a currency change is announced, and from the callback handed to BuyUpgrade.
 */
#include "collection/views/warehouse/WarehouseUpgradeContentView.h"

#include "collection/rules/WarehouseActions.h"
#include "collection/rules/WarehouseModel.h"
#include "collection/rules/WarehouseModelDatabase.h"
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "state/views/CommonUpdateButton.h"
#include "ui/widgets/ProgressBar.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(WarehouseUpgradeContentView);

void WarehouseUpgradeContentView::OnEnable() {
    Subscribe(MessageType::Model_CurrencyChanged, this, &WarehouseUpgradeContentView::UpdateContents);
    Button& button = UpgradeButton();
    // OnEnable can run more than once; removing this view's handler first keeps one click from
    // buying twice.
    button.onClick.Remove(this);
    button.onClick.Add(this, [this] { OnUpgradeButtonClicked(); });
    UpdateContents();
}

void WarehouseUpgradeContentView::UpdateContents() {
    const WarehouseModel& warehouse = Player().GetUserModel().GetWarehouseModel();
    const bool isLargest = Player().IsWarehouseReachedMax();
    const int room = warehouse.TotalSpaces();
    const std::string roomText = fmt::format("<color=#995B2C>{}</color>", room);
    Child<ProgressBar_ThreePhase>("spaceProgress/progress/bar/progressBar")
        .SetProgress(warehouse.CurrentProgress(), warehouse.NextProgress());
    SetActiveAt("MaxLevelTip", isLargest);
    SetActiveAt("UpgradeButton", !isLargest);
    // At the largest size the method stops here, so no level beyond it is looked up and no price
    // is asked for.
    if (isLargest) {
        SetTextAt("spaceProgress/progress/text", Tr("deport.extend.quantity.max", roomText));
        return;
    }
    const int nextRoom = WarehouseModelDatabase::Instance().GetWareHouseMaxSpaceByLevel(warehouse.Level + 1);
    // The text gets the gain and not the new total: room 20 and next room 30 pass 10.
    SetTextAt("spaceProgress/progress/text", Tr("deport.extend.quantity", roomText, nextRoom - room));

    const CurrencyPriceModel price = Player().GetNeededEnergyForUpgradeWarehouse();
    CommonUpdateButton& button = UpgradeButton();
    button.UpdateComponents(CommonUpdateButton::PageType::Warehouse, price);
    button.MarkUnaffordable(price);
}

CommonUpdateButton& WarehouseUpgradeContentView::UpgradeButton() {
    return CommonUpdateButton::PlacedIn(Child("UpgradeButton"));
}

void WarehouseUpgradeContentView::OnUpgradeButtonClicked() {
    WarehouseActions::BuyUpgrade(Guard(this, [this] { UpdateContents(); }));
}

} // namespace Tavrelo::Game
