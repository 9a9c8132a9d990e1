/*
 * Builds the warehouse shelf from the player's stored plant groups and keeps the bottom panel in
 * step with what is picked. ForceReloadData makes fresh view models, reloads the list that reads
 * them, then updates the panel. The cells share those view models and change their counts on a
 * tap; their messages bring control back to UpdateBottomPanel, which gathers the selection from
 * m_rows. The same selection goes to the grow and recycle actions.
 */
#include "collection/views/warehouse/WarehouseShelfContentView.h"

#include "app/rules/AppContext.h"
#include "collection/rules/WarehouseActions.h"
#include "collection/views/warehouse/WarehousePlantsRowCell.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"

#include <map>

namespace Tavrelo::Game {

LUMFERN_COMPONENT(WarehouseShelfContentView);

namespace {

constexpr size_t FEWEST_SHELF_ROWS = 2;
// Every board but the first reaches up behind the one above it.
constexpr float FIRST_SHELF_ROW_HEIGHT = 562;
constexpr float SHELF_ROW_HEIGHT = FIRST_SHELF_ROW_HEIGHT + 150;
// A later row is 712 high but overlaps by 170, so it adds 542 to the list.
constexpr float SHELF_ROW_OVERLAP = 170;

} // namespace

void WarehouseShelfContentView::OnCreate() {
    m_list.Attach(Child<CollectionView>("CollectionView"));
    m_list.AddSection<WarehousePlantsRowCell>(
        {.cell = "prefab_warehouse/WarehousePlantsRowCell",
         .insets = {.bottom = 20},
         .lineSpacing = -SHELF_ROW_OVERLAP,
         .sizeFor = [](int row) { return Vec2(0, row == 0 ? FIRST_SHELF_ROW_HEIGHT : SHELF_ROW_HEIGHT); }},
        [this] { return int(m_rows.size()); },
        [this](WarehousePlantsRowCell& cell, int row) {
            // The cell must know its row index first, because the drawing order is sorted by it.
            cell.UpdateContents(m_rows.at(row), row);
            DrawUpperRowsOnTop();
        });
    WhenClicked("bottomPanel/grow/GrowButton", [this] {
        WarehouseActions::GrowBack(Selection());
        Send(MessageType::View_Warehouse_OnPlantButtonClicked);
    });
    WhenClicked("bottomPanel/recycle/RecycleButton", [this] {
        WarehouseActions::Recycle(Selection());
        // The selection is taken before this reload, which replaces the view models and so drops
        // the picks.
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
    // Rounds up and keeps at least two rows: 7 groups at 3 a row give (7 + 2) / 3 = 3 rows, and no
    // groups give 0, raised to 2. Places left over stay null.
    const size_t rows = std::max((groups.size() + placesInRow - 1) / placesInRow, FEWEST_SHELF_ROWS);
    m_rows.assign(rows, std::vector<ShelfPlacePtr>(placesInRow));
    size_t place = 0;
    for (const auto& [key, plants] : groups) {
        m_rows[place / placesInRow][place % placesInRow] =
            std::make_shared<WarehousePlantItemCellViewModel>(plants);
        ++place;
    }
}

void WarehouseShelfContentView::DrawUpperRowsOnTop() {
    std::vector<WarehousePlantsRowCell*> rows = m_list.VisibleCells<WarehousePlantsRowCell>();
    // Rows are moved to the end from the highest index down, say 2, 1, 0, so row 0 ends last and
    // is drawn on top.
    std::ranges::sort(rows, std::greater{}, &WarehousePlantsRowCell::RowIndex);
    for (WarehousePlantsRowCell* row : rows) {
        row->GetNode().SetAsLastSibling();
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
    // Places fill from the front, so a null first place means no groups; there is a first row once
    // SetupViewModels has run.
    const bool isEmpty = m_rows.front().front() == nullptr;
    // With 3 picked and room for 2, the count reads 3/2 and the grow button is grey and off.
    const bool fits = room >= picked;
    SetActiveAt("empty", isEmpty);
    SetActiveAt("bottomPanel", picked > 0);
    SetTextAt("bottomPanel/grow/CountText",
              fits ? fmt::format("<color=#9c5931>{}/{}</color>", picked, room)
                   : fmt::format("<color=#e17032>{}</color><color=#9c5931>/{}</color>", picked, room));
    Child<Text>("bottomPanel/grow/GrowButton/Text").SetColor(Color::White());
    SetSpriteAt("bottomPanel/grow/GrowButton",
                Sprite::Load(fits ? "ui_common_sheets/btn_green_l" : "ui_common_sheets/btn_l_gray"));
    Child<Button>("bottomPanel/grow/GrowButton").SetInteractable(fits);
    Child<Button>("bottomPanel/recycle/RecycleButton").SetInteractable(picked > 0);
}

} // namespace Tavrelo::Game
