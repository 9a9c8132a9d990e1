#include "collection/views/warehouse/WarehouseShelfContentView.h"

#include "app/rules/AppContext.h"
#include "collection/rules/WarehouseActions.h"
#include "collection/views/warehouse/WarehousePlantsRowCell.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "ui/widgets/RichText.h"

#include <map>

namespace Tavrelo::Game {

LUMFERN_COMPONENT(WarehouseShelfContentView);

namespace {

constexpr size_t FEWEST_SHELF_ROWS = 2;
constexpr float SHELF_ROW_HEIGHT = 430;

} // namespace

void WarehouseShelfContentView::OnCreate() {
    m_list.Attach(Child<CollectionView>("CollectionView"));
    m_list.AddSection<WarehousePlantsRowCell>({.cell = "prefab_warehouse/WarehousePlantsRowCell",
                                               .size = {0, SHELF_ROW_HEIGHT},
                                               .insets = {.top = 20, .bottom = 20}},
                                              m_rows, &WarehousePlantsRowCell::UpdateContents);
    WhenClicked("bottomPanel/grow/GrowButton", [this] {
        WarehouseActions::GrowBack(Selection());
        Send(MessageType::View_Warehouse_OnPlantButtonClicked);
    });
    WhenClicked("bottomPanel/recycle/RecycleButton", [this] {
        WarehouseActions::Recycle(Selection());
        ForceReloadData();
        Send(MessageType::View_Warehouse_OnSellButtonClicked);
    });
}

void WarehouseShelfContentView::OnEnable() {
    for (const MessageType change :
         {MessageType::View_Warehouse_SelectOneMorePlant, MessageType::View_Warehouse_DeSelectOneMorePlant}) {
        Subscribe(change, this, &WarehouseShelfContentView::UpdateBottomPanel);
    }
    ForceReloadData();
}

void WarehouseShelfContentView::ForceReloadData() {
    SetupViewModels();
    m_list.Reload();
    UpdateBottomPanel();
}

void WarehouseShelfContentView::SetupViewModels() {
    const auto stored = Player().GroupsForPlantModelInWarehouse();
    const std::map<std::string, PlantList> groups(stored.begin(), stored.end());
    const size_t placesInRow = AppContext::IsWideScreen() ? 4 : 3;
    const auto rowsInView = static_cast<size_t>(Child("CollectionView").Height() / SHELF_ROW_HEIGHT);
    const size_t rows =
        std::max({(groups.size() + placesInRow - 1) / placesInRow, rowsInView, FEWEST_SHELF_ROWS});
    m_rows.assign(rows, std::vector<ShelfPlacePtr>(placesInRow));
    size_t place = 0;
    for (const auto& [key, plants] : groups) {
        m_rows[place / placesInRow][place % placesInRow] =
            std::make_shared<WarehousePlantItemCellViewModel>(plants);
        ++place;
    }
}

PlantList WarehouseShelfContentView::Selection() const {
    PlantList selection;
    for (const auto& row : m_rows) {
        for (const ShelfPlacePtr& place : row) {
            if (place) {
                std::ranges::copy(place->GetAllSelectedPlantModels(), std::back_inserter(selection));
            }
        }
    }
    return selection;
}

void WarehouseShelfContentView::UpdateBottomPanel() {
    const int picked = static_cast<int>(Selection().size());
    const int room = Player().GetCurrentWorldEmptySpaceCount();
    const bool isEmpty = m_rows.front().front() == nullptr;
    SetActiveAt("empty", isEmpty);
    SetActiveAt("hint", picked == 0);
    SetTextAt("hint", Tr(isEmpty ? "deport.stock.empty" : "deport.stock.hint"));
    SetActiveAt("bottomPanel", picked > 0);
    const std::string count = picked > room ? RichText::Short(picked) : std::to_string(picked);
    SetTextAt("bottomPanel/grow/CountText", Tr("deport.stock.plots", count, room));
    Child<Button>("bottomPanel/grow/GrowButton").SetInteractable(picked <= room);
}

} // namespace Tavrelo::Game
