#include "lab/views/LabSlotsContentView.h"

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

constexpr int SLOTS_ON_A_SHELF = 3;
constexpr float MIN_SHELF_HEIGHT = 620;
constexpr float SHELF_HEADER_HEIGHT = 136;

} // namespace

LUMFERN_COMPONENT(LabSlotsContentView);
LUMFERN_COMPONENT(LabSlotRowCell).Field("tilePrefab", &LabSlotRowCell::tilePrefab);

void LabSlotsContentView::OnCreate() {
    m_list.Attach(Child<CollectionView>("CollectionView"));
    AddShelves(m_researchSlots);
    m_list.AddSection<CollectionViewCell>(
        {.cell = "prefab_lab/LabSlotHeaderRowCell", .size = {0, SHELF_HEADER_HEIGHT}}, [] { return 1; },
        [](CollectionViewCell&, int) {});
    AddShelves(m_supplySlots);
    LabSlotActions::ChooseVideoSlot();
}

void LabSlotsContentView::AddShelves(const Slots& slots) {
    // The two shelves share the room of a tall screen.
    const auto sizeOfShelf = [this](int) {
        return Vec2(0, std::max(MIN_SHELF_HEIGHT, (GetNode().Height() - SHELF_HEADER_HEIGHT) / 2));
    };
    m_list.AddSection<LabSlotRowCell>(
        {.cell = "prefab_lab/LabSlotRowCell", .sizeFor = sizeOfShelf},
        [&slots] { return LabSlotRowCell::RowsFor(slots.size(), SLOTS_ON_A_SHELF); },
        [&slots](LabSlotRowCell& cell, int row) { cell.UpdateContents(slots, row, SLOTS_ON_A_SHELF); });
}

void LabSlotsContentView::OnEnable() {
    using Self = LabSlotsContentView;
    Subscribe(MessageType::Lab_SlotButtonClicked, this, &Self::OnSlotButtonClicked);
    Subscribe(MessageType::Lab_SlotIconClicked, this, &Self::OnSlotIconClicked);
    Subscribe(MessageType::Lab_BuyIngrediantSuccess, this, &Self::OnBuyIngrediantSuccess);
    for (const MessageType change :
         {MessageType::Lab_IngrediantResearchCompleted, MessageType::Lab_FreeIngrediantResearchCompleted,
          MessageType::Lab_BoostResearchCompleted, MessageType::Lab_OpenSubBoxCompleted}) {
        Subscribe(change, this, &Self::ForceReloadData);
    }
    ForceReloadData();
}

void LabSlotsContentView::ForceReloadData() {
    m_researchSlots = Player().GetUserModel().labResearchSlots_v2;
    m_supplySlots = LabSlotActions::SupplySlots();
    m_list.Reload();
}

void LabSlotsContentView::OnSlotButtonClicked(const Message& message) {
    LabSlotActions::Act(message.Get<std::shared_ptr<LabSlotModel>>("SlotModel"));
}

void LabSlotsContentView::OnSlotIconClicked(const Message& message) {
    const auto& tile = dynamic_cast<const LabSlotView&>(*message.Sender);
    Send(MessageType::Lab_ShowLabTipAlert,
         {{"SlotModel", tile.Slot()}, {"position", tile.Child("content/tip").WorldPosition()}}, this);
}

void LabSlotsContentView::OnBuyIngrediantSuccess(const Message& message) {
    LabSlotActions::OpenBox(message.Get<std::shared_ptr<LabBoxModel>>("BoxModel"));
}

} // namespace Tavrelo::Game
