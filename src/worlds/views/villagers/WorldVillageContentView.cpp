/*
 * Keeps one world current and draws a strip with one tile per configured world, two step buttons
 * and a way to that world's super plants. A step doesn't change the choice itself: like a tap on a
 * tile, it sends Villager_ClickChangeWorld, and OnChangeWorld then sets m_currentWorld, rebuilds
 * the tiles and scrolls if asked. Every refresh dereferences m_currentWorld, so OnEnable picks a
 * world before its first UpdateContents.
 */
#include "worlds/views/villagers/WorldVillageContentView.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "worlds/rules/VillagerSlotModel.h"
#include "worlds/rules/WorldConfigDatabase.h"
#include "worlds/rules/WorldModel.h"
#include "worlds/views/villagers/VillagerPage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(WorldVillageContentView)
    .Method("OnTutorialClickButtonDish", &WorldVillageContentView::OnTutorialClickButtonDish);

namespace {

constexpr float VILLAGE_TILE_SIZE = 280;
constexpr float VILLAGE_TILE_SPACING = 40;
constexpr int NURSERY_SUPER_PLANT_TAB = 1;

// Neighbours go by Level: from level 3, a step of -1 asks for order 2. Callers take null to mean
// that no world lies on that side.
const WorldConfig* NeighbourOf(const WorldConfig& world, int steps) {
    return AppContext::Instance().GetWorldConfigDatabase().GetWorldConfigByOrder(world.Level + steps);
}

// One completed slot is enough, and a world without slots gives false.
bool HasFinishedTrip(const WorldConfig& world) {
    return std::ranges::any_of(Player().GetVillagerSlotByWorldID(world.Id), [](const auto& slot) {
        return slot->slotStatus == VillagersSlotStatus::ReseachingCompleted;
    });
}

} // namespace

void WorldVillageContentView::OnCreate() {
    m_list.Attach(Child<CollectionView>("CollectionView"), ScrollDirection::Horizontal);
    // The section is bound once to m_villages, which is still empty here; UpdateContents later
    // refills that same vector.
    m_list.AddSection<WorldVillagerViewCell>({.cell = "prefab_villager/WorldVillagerViewCell",
                                              .size = {VILLAGE_TILE_SIZE, VILLAGE_TILE_SIZE},
                                              .lineSpacing = VILLAGE_TILE_SPACING},
                                             m_villages, &WorldVillagerViewCell::UpdateContents);
    WhenClicked("worldLeft", [this] { Step(-1); });
    WhenClicked("worldRight", [this] { Step(1); });
    WhenClicked("ButtonDish", &WorldVillageContentView::OnTutorialClickButtonDish);
}

void WorldVillageContentView::OnEnable() {
    Subscribe(MessageType::Villager_ClickChangeWorld, this, &WorldVillageContentView::OnChangeWorld);
    Subscribe(MessageType::Villager_SeedBagResearchCompleted, this, &WorldVillageContentView::UpdateContents);
    Subscribe(MessageType::Villager_UpdateUIState, this, &WorldVillageContentView::UpdateContents);
    // Each enabling goes back to the player's first world, whatever was chosen before. The player
    // must have at least one world, as front() needs an element.
    m_currentWorld = Player().GetUserModel().Worlds().front()->GetWorldConfig();
    UpdateContents();
    // The models are filled by now, as both the reload and the scroll position after it depend on
    // them.
    m_list.Reload();
    ScrollToCurrentWorld();
}

void WorldVillageContentView::UpdateContents() {
    m_villages.clear();
    for (const WorldConfig& world : AppContext::Instance().GetWorldConfigDatabase().GetAllWorldConfigs()) {
        // Levels are padded to two digits, so level 3 gives "bg_avatar_l_03" and
        // "bg_avatar_l_03_lock". The selected tile is found by address, so m_currentWorld has to
        // point at the database's own config and not at a copy.
        m_villages.push_back({.lockName = fmt::format("bg_avatar_l_{:02}_lock", world.Level),
                              .villageName = fmt::format("bg_avatar_l_{:02}", world.Level),
                              .isLock = !Player().HasVillagerUnlockByWorldConfig(world.Id),
                              .isSelect = &world == m_currentWorld,
                              .worldConfigID = world.Id,
                              .hasCompleted = HasFinishedTrip(world)});
    }
    m_list.RefillVisible();
    UpdateButtons();
}

void WorldVillageContentView::UpdateButtons() {
    SetActiveAt("worldLeft", NeighbourOf(*m_currentWorld, -1) != nullptr);
    SetActiveAt("worldRight", NeighbourOf(*m_currentWorld, 1) != nullptr);
    const WorldPtr owned = Player().GetWorldModelForId(m_currentWorld->Id);
    // Only an owned world has super plants to visit. For any other, owned is null, and the test
    // for the badge below stops before it reads the plants.
    SetActiveAt("ButtonDish", owned != nullptr);
    const auto isNew = [](const auto& entry) { return entry.second->showNEW; };
    SetActiveAt("ButtonDish/ImageBadge", owned && std::ranges::any_of(owned->VariationPlants, isNew));
}

void WorldVillageContentView::Step(int worlds) {
    if (const WorldConfig* next = NeighbourOf(*m_currentWorld, worlds)) {
        // The second value asks OnChangeWorld to scroll as well, since a step may lead to a tile
        // that is out of view.
        Send(MessageType::Villager_ClickChangeWorld,
             {{"WorldConfigID", next->Id}, {"isNeedChangeCollectView", true}});
    }
}

void WorldVillageContentView::OnChangeWorld(const Message& message) {
    m_currentWorld = AppContext::Instance().GetWorldConfigByID(message.Get<std::string>("WorldConfigID"));
    UpdateContents();
    if (message.Get<bool>("isNeedChangeCollectView")) {
        ScrollToCurrentWorld();
    }
}

void WorldVillageContentView::ScrollToCurrentWorld() {
    const auto current =
        std::ranges::find(m_villages, m_currentWorld->Id, &WorldVillagerViewModel::worldConfigID);
    // With a single village the divisor would be zero, so nothing scrolls. Otherwise the first
    // tile gives 0 and the last 1; the third of five gives 2 / 4 = 0.5.
    if (current != m_villages.end() && m_villages.size() > 1) {
        m_list.View().SetHorizontalNormalizedPosition(static_cast<float>(current - m_villages.begin()) /
                                                      static_cast<float>(m_villages.size() - 1));
    }
}

void WorldVillageContentView::OnTutorialClickButtonDish() {
    // The tutorial can call this without the button, so ownership is tested here as well as in
    // UpdateButtons.
    if (Player().HasWorldWithConfigId(m_currentWorld->Id)) {
        // Set before the dish page opens, so that the page can find the world it was opened for.
        Player().GetUserModel().CurrentDishHandledWorldId = m_currentWorld->Id;
        VillagerPage::UnloadVillagerBundles();
        UIManager::Instance().CloseUI(UIType::VillagerCanvas);
        UIManager::Instance().OpenUI(UIType::DishCanvas, {{"tagIndex", NURSERY_SUPER_PLANT_TAB}});
    }
}

} // namespace Tavrelo::Game
