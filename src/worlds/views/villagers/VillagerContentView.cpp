/*
 * Lists the villagers of one world and carries out what their cards ask for. The cards only send
 * messages; this view makes the purchase or opens the seed bag, then reads the slots again through
 * ForceReloadData, which is the one place where the list changes. The current world id decides
 * whose slots are read.
 */
#include "worlds/views/villagers/VillagerContentView.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "state/rules/Player.h"
#include "tasks/views/TutorialGuidePage.h"
#include "worlds/rules/VillagerOffers.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(VillagerContentView);

namespace {

constexpr float VILLAGER_CARD_HEIGHT = 410;
constexpr float VILLAGER_CARD_SPACING = 40;

} // namespace

void VillagerContentView::OnCreate() {
    // The section is given m_viewModel once, here. Later reloads assign to that same vector and
    // then tell the list to draw.
    m_list.Attach(Child<CollectionView>("CollectionView"));
    const auto size = [this](int) { return Vec2(Child("CollectionView").Width(), VILLAGER_CARD_HEIGHT); };
    m_list.AddSection<VillagerInfoViewCell>({.cell = "prefab_villager/VillagerInfoViewCell",
                                             .lineSpacing = VILLAGER_CARD_SPACING,
                                             .sizeFor = size},
                                            m_viewModel, &VillagerInfoViewCell::UpdateContents);
    WhenClicked("title/hint/buttonHint",
                [] { TutorialGuidePage::OpenTutorialGuidePage(TutorialGuideType::Villager); });
}

void VillagerContentView::OnEnable() {
    Subscribe(MessageType::Villager_ClickPriceButtonView, this, &VillagerContentView::OnClickPriceMessage);
    Subscribe(MessageType::Villager_ClickGetButtonView, this, &VillagerContentView::OnClickGetMessage);
    Subscribe(MessageType::Villager_ClickChangeWorld, this, &VillagerContentView::OnChangeWorld);
    Subscribe(MessageType::Villager_SeedBagResearchCompleted, this, &VillagerContentView::ForceReloadData);
    // Each time the view is enabled it goes back to the player's first world, whatever was chosen
    // before. The player must have at least one.
    m_currentWorldID = Player().GetUserModel().Worlds().front()->ConfigId;
    ForceReloadData();
}

void VillagerContentView::ForceReloadData() {
    const size_t shownCount = m_viewModel.size();
    m_viewModel = Player().GetVillagerSlotByWorldID(m_currentWorldID);
    if (!m_viewModel.empty()) {
        // The first villager's terms are adjusted before the list is drawn, so that its card shows
        // them.
        VillagerOffers::ApplyTutorialTerms(*m_viewModel.front());
    }
    // The id has to name a configured world, because the config is used directly.
    SetTextAt("currentWorldText", AppContext::Instance().GetWorldConfigByID(m_currentWorldID)->WorldName());
    // Refilling keeps the first villager on the card that the tutorial knows by name.
    if (m_viewModel.size() == shownCount) {
        m_list.RefillVisible();
    } else {
        m_list.Reload();
    }
}

void VillagerContentView::OnClickPriceMessage(const Message& message) {
    const auto slot = message.Get<std::shared_ptr<VillagerSlotModel>>("SlotModel");
    // The reload is passed along as a callback, so the cards are redrawn when Buy reports back and
    // not right after the click.
    VillagerOffers::Buy(slot, Guard(this, [this] { ForceReloadData(); }));
}

void VillagerContentView::OnClickGetMessage(const Message& message) {
    Player().OpenResearchSeedBag(*message.Get<std::shared_ptr<VillagerSlotModel>>("SlotModel"));
    // The cards are brought up to date before others are told of the change.
    ForceReloadData();
    Send(MessageType::Villager_UpdateUIState);
}

void VillagerContentView::OnChangeWorld(const Message& message) {
    m_currentWorldID = message.Get<std::string>("WorldConfigID");
    ForceReloadData();
}

} // namespace Tavrelo::Game
