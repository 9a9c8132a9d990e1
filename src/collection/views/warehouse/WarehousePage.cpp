/*
 * Frames the warehouse with its tab bar and a header that tells how much room is taken. Tab
 * changes, selections and sales end in UpdateHeader, which reads the counts afresh from the
 * player's warehouse model and keeps none itself. A plant click, which arrives as a message,
 * closes the page just as the close button does.
 */
#include "collection/views/warehouse/WarehousePage.h"

#include "collection/rules/WarehouseModel.h"
#include "collection/views/warehouse/WarehouseTabsView.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/AudioManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "ui/tabs/TabBarViewController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(WarehousePage);

void WarehousePage::OnCreate() {
    BaseCurrencyPage::OnCreate();
    WhenClicked(CLOSE_BUTTON_PATH, &WarehousePage::Close);
    // A tab is known by its place among its siblings, so the order of the tab nodes in the scene
    // must agree with WarehouseTabsView::SHELF_TAB.
    Child<TabBarViewController>("root/bottle/frame/TabBarViewController")
        .GetTabBar()
        .onSelect.Add(this,
                      [this](TabBar&, TabBarItem& tab) { OnTabSelected(tab.GetNode().SiblingIndex()); });
}

void WarehousePage::OnEnable() {
    BaseCurrencyPage::OnEnable();
    Subscribe(MessageType::View_Warehouse_OnPlantButtonClicked, this, &WarehousePage::Close);
    for (const MessageType selection :
         {MessageType::View_Warehouse_SelectOneMorePlant, MessageType::View_Warehouse_DeSelectOneMorePlant}) {
        Subscribe(selection, this, &WarehousePage::UpdateHeader);
    }
    // The header shows the model as it stands when this message is handled, so the sale must be
    // entered there first.
    Subscribe(MessageType::View_Warehouse_OnSellButtonClicked, this, [this] {
        AudioManager::Instance().PlayAudio(AudioType::SellPlant);
        UpdateHeader();
    });
}

void WarehousePage::OnTabSelected(int tab) {
    // The window and the room text take turns on the roof: the shelf tab shows the text, another
    // tab the window.
    SetActiveAt("root/bottle/roof/window", tab != WarehouseTabsView::SHELF_TAB);
    SetActiveAt("root/bottle/roof/WarehouseRemainText", tab == WarehouseTabsView::SHELF_TAB);
    UpdateHeader();
}

void WarehousePage::UpdateHeader() {
    const WarehouseModel& warehouse = Player().GetUserModel().GetWarehouseModel();
    SetTextAt("root/bottle/roof/WarehouseRemainText",
              Tr("deport.stock.room", warehouse.OccupiedSpaces(), warehouse.TotalSpaces()));
}

void WarehousePage::Close() {
    for (const char* bundle : {"ui_warehouse_sheets", "prefab_warehouse"}) {
        AssetManager::UnloadAssetBundle(bundle);
    }
    // Asks for a reload of the home page as well, which closing the book does not.
    Send(MessageType::SetHomePageActive, {{"ReloadHomePage", true}});
    ClosePage();
}

} // namespace Tavrelo::Game
