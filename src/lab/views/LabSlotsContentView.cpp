/*
 * Shows the player's research slots and the supply slots as shelves in one list, and routes the
 * tiles' messages to LabSlotActions or on to the tip. The list's callbacks read the two slot
 * vectors of this view, so ForceReloadData only has to replace the vectors and reload. Sections
 * are set up once in OnCreate, and the data arrives with each OnEnable.
 */
#include "lab/views/LabSlotsContentView.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "lab/rules/LabSlotActions.h"
#include "lab/rules/LabSlotModel.h"
#include "lab/views/LabRowCell.h"
#include "lab/views/LabSlotView.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {
namespace {

using LabSlotRowCell = LabRowCell<LabSlotView, LabSlotModel>;

// Also the divisor for the row count: 7 slots make (7 + 3 - 1) / 3 = 3 rows, the last with one
// tile, and no slots make no row.
constexpr int SLOTS_ON_A_SHELF = 3;
constexpr float SHELF_HEIGHT = 600;
constexpr float SHELF_HEADER_HEIGHT = 220;
constexpr Padding SECTION_INSETS{.bottom = 20};
// Shelves below the header overlap.
constexpr float SUPPLY_SHELF_SPACING = -50;
// Tips point a little above the tile that they explain, in world units.
constexpr Vec2 SLOT_TIP_RAISE{0, 4};

} // namespace

LUMFERN_COMPONENT(LabSlotsContentView);
LUMFERN_COMPONENT(LabSlotRowCell).Field("tilePrefab", &LabSlotRowCell::tilePrefab);

// The order of the AddSection calls is the order of the sections: research shelves, one header
// row, then supply shelves.
void LabSlotsContentView::OnCreate() {
    m_createdFrame = FrameLoop::FrameCount();
    m_list.Attach(Child<CollectionView>("CollectionView"));
    AddShelves(m_researchSlots, {.insets = SECTION_INSETS});
    m_list.AddSection<CollectionViewCell>(
        {.cell = "prefab_lab/LabSlotHeaderRowCell",
         .size = {0, SHELF_HEADER_HEIGHT},
         .insets = SECTION_INSETS},
        [] { return 1; }, [](CollectionViewCell&, int) {});
    AddShelves(m_supplySlots, {.insets = SECTION_INSETS, .lineSpacing = SUPPLY_SHELF_SPACING});
    LabSlotActions::ChooseVideoSlot();
}

// The callbacks keep a reference to the slots, so pass a member that outlives the list's use of
// them, not a temporary.
void LabSlotsContentView::AddShelves(const Slots& slots, ListSection look) {
    look.cell = "prefab_lab/LabSlotRowCell";
    look.size = {0, SHELF_HEIGHT};
    m_list.AddSection<LabSlotRowCell>(
        std::move(look), [&slots] { return LabSlotRowCell::RowsFor(slots.size(), SLOTS_ON_A_SHELF); },
        [&slots](LabSlotRowCell& cell, int row) {
            cell.UpdateContents(slots, row, SLOTS_ON_A_SHELF);
            // Comes after UpdateContents, which sets the row index that the sorting goes by.
            cell.ResortSiblings();
        });
}

void LabSlotsContentView::OnEnable() {
    using Self = LabSlotsContentView;
    Subscribe(MessageType::Lab_SlotButtonClicked, this, &Self::OnSlotButtonClicked);
    Subscribe(MessageType::Lab_SlotIconClicked, this, &Self::OnSlotIconClicked);
    Subscribe(MessageType::Lab_BuyIngrediantSuccess, this, &Self::OnBuyIngrediantSuccess);
    for (const MessageType change :
         {MessageType::Lab_IngrediantResearchCompleted, MessageType::Lab_FreeIngrediantResearchCompleted,
          MessageType::Lab_OpenSubBoxCompleted}) {
        Subscribe(change, this, &Self::ForceReloadData);
    }
    // Slots may have changed while the view was disabled and not listening, so each enable reads
    // them anew.
    ForceReloadData();
}

void LabSlotsContentView::ForceReloadData() {
    m_researchSlots = Player().GetUserModel().labResearchSlots_v2;
    m_supplySlots = LabSlotActions::SupplySlots();
    // For a view created in frame 100, reloads in frames 100 and 101 wait one frame; from frame
    // 102 on they run at once. The vectors are already replaced by then, so a delayed reload shows
    // the newest slots.
    if (FrameLoop::FrameCount() - m_createdFrame < 2) {
        StartRoutine(ReloadNextFrame());
    } else {
        m_list.Reload();
    }
}

Routine LabSlotsContentView::ReloadNextFrame() {
    co_await NextFrame();
    m_list.Reload();
}

void LabSlotsContentView::OnSlotButtonClicked(const Message& message) {
    auto* tile = dynamic_cast<LabSlotView*>(message.Sender.Get());
    LabSlotActions::Redraw redraw{.list = Guard(this, [this] { ForceReloadData(); })};
    // Without a tile as sender, only the callback for the whole list is set.
    if (tile) {
        redraw.tile = Guard(tile, [tile] { tile->UpdateContents(tile->Slot()); });
    }
    LabSlotActions::Act(message.Get<std::shared_ptr<LabSlotModel>>("SlotModel"), std::move(redraw));
}

void LabSlotsContentView::OnSlotIconClicked(const Message& message) {
    // A reference cast, so the sender must be a LabSlotView; another type throws std::bad_cast.
    // The tile is needed for both its slot and its place.
    const auto& tile = dynamic_cast<const LabSlotView&>(*message.Sender);
    Send(MessageType::Lab_ShowLabTipAlert,
         {{"SlotModel", tile.Slot()}, {"position", tile.GetNode().WorldPosition() + SLOT_TIP_RAISE}}, this);
}

void LabSlotsContentView::OnBuyIngrediantSuccess(const Message& message) {
    LabSlotActions::OpenBox(message.Get<std::shared_ptr<LabBoxModel>>("BoxModel"));
}

} // namespace Tavrelo::Game
