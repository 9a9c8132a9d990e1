/*
 * Plays the garden by deciding one chore at a time from the player's record and carrying it out
 * with taps and drags on the driver. GardenUntil repeats the cycle: unlock a plant, or trade steps
 * for what the unlocking lacks, or work towards a merge that gives a new kind, or else walk and
 * take a break. ReturnHome follows each chore and clears popups and tutorials, because the next
 * chore points at slots and buttons of the home page. Between chores only the picture count is
 * kept, so each choice is made from the garden as it then stands.
 */
#include "drive/Gardener.h"

#include "app/launch/Application.h"
#include "collection/rules/WarehouseModel.h"
#include "drive/Arguments.h"
#include "drive/NodeSearch.h"
#include "drive/TutorialPlayer.h"
#include "drive/grants/MergePlan.h"
#include "energy/rules/StepOffers.h"
#include "engine/ui/Screen.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "tasks/rules/TutorialConfigDatabase.h"
#include "tasks/views/TutorialListItem.h"
#include "ui/alerts/OpenPopups.h"
#include "worlds/rules/WorldModel.h"

#include <fmt/ranges.h>

namespace Tavrelo::Drive {
namespace {

using Framework::UIManager;
using Framework::UIType;
using Game::MergePlan;
using Game::Player;

// How many chores may pass without a new kind before GardenUntil gives up; a break counts as one.
constexpr int MOST_CHORES_FOR_A_KIND = 200;
constexpr int MOST_POPUPS_IN_A_ROW = 20;
constexpr int MOST_SWIPES = 5;

constexpr int STEPS_OF_A_WALK = 1500;
constexpr double BREAK_SECONDS = 3600;
constexpr double GLANCE_SECONDS = 0.3;
constexpr double POPUP_READING_SECONDS = 1;
// Over an alert a player lingers, long enough for another popup to arrive.
constexpr double ALERT_READING_SECONDS = 4;
// A discovery sends a light to clean the world, after which more popups may come.
constexpr double CLEANING_SECONDS = 3.5;
constexpr double WITHERING_SECONDS = 3;

Game::WorldModel& Garden() {
    return *Player().GetUserModel().CurrentWorld();
}

int KindCount() {
    return Player().GetAllPossessedPlantsCount(false);
}

// Slots are numbered from one in the order of the world's plants: the first is PlantCellSlot_01,
// the twelfth PlantCellSlot_12. The plant is found by its address, so it must be the world's own
// object and not a copy.
std::string SlotOf(const Game::PlantModel& plant) {
    const auto found = std::ranges::find(Garden().Plants, &plant, &Game::PlantPtr::get);
    return fmt::format("PlantCellSlot_{:02}", found - Garden().Plants.begin() + 1);
}

// Null means that no card with this key is in the list's tree at the moment, which TapNurseryCard
// takes as a reason to swipe on.
const Node* FindNurseryCard(const std::string& kind) {
    for (const Node* card : FindNodes("choose_content/**/WhiteBoard")) {
        const auto* item = card->GetInParents<Game::TutorialListItem>();
        if (item && item->TutorialKey() == kind) {
            return card;
        }
    }
    return nullptr;
}

} // namespace

Gardener::Gardener(Driver& driver, std::string shotPrefix)
    : m_driver(driver), m_shotPrefix(std::move(shotPrefix)) {
    m_driver.WaitForHome();
    ReturnHome(POPUP_READING_SECONDS);
}

// The count of chores starts anew whenever the number of kinds changes, so a long run fails only
// when a single kind takes too long.
void Gardener::GardenUntil(int kinds) {
    while (KindCount() < kinds) {
        const int kindsBefore = KindCount();
        for (int chores = 0; KindCount() == kindsBefore; ++chores) {
            if (chores == MOST_CHORES_FOR_A_KIND) {
                Fail("the garden is stuck at {} kinds", kindsBefore);
            }
            if (!DoAChore()) {
                TakeABreak();
            }
            ReturnHome(GLANCE_SECONDS);
        }
        if (!m_shotPrefix.empty()) {
            m_driver.Shot(NextShotName("garden") + ".png");
        }
    }
}

void Gardener::WitherAPlant() {
    const std::optional<MergePlan> plan = MergePlan::OfStandingPlants(Garden(), true);
    if (!plan) {
        Fail("no two plants of different levels stand here");
    }
    Merge(*plan);
}

// Repeats the possessed kinds in turn until there is one for each empty spot: kinds a, b and c
// with five spots give a, b, c, a, b.
void Gardener::FillTheGarden() {
    const std::vector<std::string>& possessed = Garden().PossessedPlantConfigIds;
    std::vector<std::string> kinds;
    while (std::ssize(kinds) < Player().GetCurrentWorldEmptySpaceCount()) {
        kinds.push_back(possessed[kinds.size() % possessed.size()]);
    }
    Plant(kinds);
    ReturnHome(POPUP_READING_SECONDS);
}

// WorkTowardsDiscovery gets its turn only when nothing is locked, or when neither the price nor a
// trade can be paid.
bool Gardener::DoAChore() {
    return Unlock() || WorkTowardsDiscovery();
}

bool Gardener::Unlock() {
    const auto found =
        std::ranges::find(Garden().Plants, Game::EnumPlantState::Locked, &Game::PlantModel::State);
    if (found == Garden().Plants.end()) {
        return false;
    }
    // Keeps the pointer rather than the iterator, as the taps below run the game while the plant
    // is still in use.
    const Game::PlantPtr plant = *found;
    if (!Player().AffordSpendCurrency(plant->GetPlantConfig()->UnlockPrice())) {
        return TradeSteps(*plant);
    }
    m_driver.Tap(SlotOf(*plant));
    m_driver.Tap(SlotOf(*plant) + "/**/PlantUnlockButton");
    m_driver.Tap("AlertCanvas/**/CommonUpdateButton");
    ReturnHome(CLEANING_SECONDS);
    return true;
}

// Buys one offer at most. The unlocking itself is left to a later chore, which checks the price
// again.
bool Gardener::TradeSteps(const Game::PlantModel& lockedPlant) {
    // Energy is looked at first: if the price asks for 100 and the player has 40, an energy offer
    // is sought. If energy suffices, the shortage is taken to be gems.
    const bool lacksEnergy = !Player().AffordSpendCurrency(
        Game::CurrencyType::Energy, lockedPlant.GetPlantConfig()->UnlockPrice()[Game::CurrencyType::Energy]);
    const auto offers = Game::StepOffers::List();
    const auto cheapest = std::ranges::find(
        offers, lacksEnergy ? Game::ProductionType::Energy : Game::ProductionType::PurpleGem,
        &Game::EnergyProductionCellModel::CellType);
    if (!Game::StepOffers::IsAffordable(*cheapest)) {
        return false;
    }
    m_driver.Tap("EnergyBarButton");
    // Cells count from one in the order of the offers, so the offer at index 2 is Cell_3.
    m_driver.Tap(fmt::format("info_content/**/Cell_{}", cheapest - offers.begin() + 1));
    m_driver.Tap("EnergyCanvas/**/CloseUIButton");
    return true;
}

bool Gardener::WorkTowardsDiscovery() {
    const std::optional<MergePlan> plan = MergePlan::ForDiscovery(Garden());
    if (!plan) {
        return false;
    }
    // A discovery can take several chores: missing kinds are planted in one, and the merge waits
    // for a later one, whose new plan finds nothing missing.
    const std::vector<std::string> missing = plan->KindsToPlant();
    if (missing.empty()) {
        Merge(*plan);
    } else if (std::ssize(missing) <= Player().GetCurrentWorldEmptySpaceCount()) {
        Plant(missing);
    } else {
        return MakeRoom();
    }
    return true;
}

// Prefers a merge within one level, then storing a loose plant. Plants of different levels are
// merged only when the warehouse is full, since that withers a plant. False sends GardenUntil into
// a break.
bool Gardener::MakeRoom() {
    const bool canStore = Player().GetUserModel().GetWarehouseModel().HasRemainSpace();
    std::optional<MergePlan> plan = MergePlan::OfStandingPlants(Garden(), false);
    if (!plan && !canStore) {
        plan = MergePlan::OfStandingPlants(Garden(), true);
    }
    if (plan) {
        Merge(*plan);
        return true;
    }
    const Game::PlantList loose = MergePlan::LoosePlants(Garden());
    if (loose.empty() || !canStore) {
        return false;
    }
    DragOnto(*loose.front(), "WarehouseBarButton");
    return true;
}

void Gardener::CollectBubbles() {
    for (const Game::PlantPtr& plant : MergePlan::LoosePlants(Garden())) {
        // The button only shows that there is something to collect; the tap goes to the centre of
        // the slot.
        if (FindNode(SlotOf(*plant) + "/**/PlantCollectButton")) {
            m_driver.TapAt(Screen::CentreOf(m_driver.Require(SlotOf(*plant))));
        }
    }
}

void Gardener::TakeABreak() {
    m_driver.App().Walk(STEPS_OF_A_WALK);
    m_driver.Away(BREAK_SECONDS);
    m_driver.WaitForHome();
    // Popups go first, because the bubbles are tapped on the home page itself.
    ReturnHome(2 * POPUP_READING_SECONDS);
    CollectBubbles();
}

void Gardener::Plant(const std::vector<std::string>& kinds) {
    m_driver.Tap("DishBarButton");
    // Nothing is tapped here: Reach waits until the list can be touched, and the short wait after
    // it lets the list settle before its cards are measured.
    m_driver.Reach("choose_content/CollectionView");
    m_driver.Wait(GLANCE_SECONDS);
    for (const std::string& kind : kinds) {
        TapNurseryCard(kind);
    }
    m_driver.Tap("choose_content/**/BoostButton");
    m_driver.Tap("DishCanvas/**/CloseUIButton");
}

void Gardener::TapNurseryCard(const std::string& kind) {
    const Rect list = m_driver.Require("choose_content/CollectionView").WorldRect();
    for (int swipe = 0; swipe < MOST_SWIPES; ++swipe) {
        const Node* card = FindNurseryCard(kind);
        // A card may exist in the tree and still be scrolled out of the list, so its centre must
        // lie inside before it is tapped.
        if (card && list.Contains(card->WorldRect().Center())) {
            return m_driver.TapAt(Screen::CentreOf(*card));
        }
        const bool isAbove = card && card->WorldRect().Center().y > list.Center().y;
        // A swipe covers 0.7 of the list's height: at height 1000 the finger goes from 350 below
        // the centre to 350 above it, which brings up later cards. For a card above the centre the
        // sign turns and so does the swipe. An unfound card is sought further down.
        const Vec2 reach(0, list.Size().y * (isAbove ? -0.35f : 0.35f));
        m_driver.DragBetween(Screen::FromWorld(list.Center() - reach),
                             Screen::FromWorld(list.Center() + reach));
        m_driver.Wait(GLANCE_SECONDS);
    }
    Fail("the nursery shows no card of {}", kind);
}

void Gardener::Merge(const MergePlan& plan) {
    DragOnto(*plan.plants[0], SlotOf(*plan.plants[1]));
    if (plan.plants[0]->GetPlantConfig()->Level != plan.plants[1]->GetPlantConfig()->Level) {
        ReturnHome(WITHERING_SECONDS);
    }
}

void Gardener::DragOnto(const Game::PlantModel& plant, const std::string& path) {
    m_driver.DragBetween(Screen::CentreOf(m_driver.Require(SlotOf(plant))),
                         Screen::CentreOf(m_driver.Require(path)));
}

// Each round allows a fresh calmSeconds for a page to appear, and only a round in which none does
// ends the loop. One popup that follows another is therefore caught too.
void Gardener::ReturnHome(double calmSeconds) {
    for (int popups = 0; popups < MOST_POPUPS_IN_A_ROW; ++popups) {
        TutorialPlayer::AnswerThePhone(m_driver);
        if (!m_driver.WaitUntil([] { return !PagesOverHome().empty(); }, calmSeconds)) {
            return;
        }
        if (UIManager::Instance().HasOpenUI(UIType::TutorialCanvas)) {
            FollowTutorial();
        } else {
            ReadAndAnswer();
        }
    }
    Fail("{} does not close", PagesOverHome());
}

void Gardener::FollowTutorial() {
    const Game::TutorialPageMode mode = Game::TutorialConfigDatabase::Instance().GetMode();
    // NextShotName uses up a number, so it is called only when pictures are wanted.
    const std::string prefix = m_shotPrefix.empty() ? "" : NextShotName(ToString(mode));
    TutorialPlayer(m_driver, mode).PlayUntil(TutorialPlayer::TO_THE_END, prefix);
}

void Gardener::ReadAndAnswer() {
    const std::vector<UIType> pages = PagesOverHome();
    const bool isCelebration = pages.front() == UIType::CollectNewPlantPopupViewCanvas;
    // If the pages change during the reading, nothing is answered yet; ReturnHome comes round
    // again with the new set.
    if (m_driver.WaitUntil([&pages] { return PagesOverHome() != pages; },
                           isCelebration ? POPUP_READING_SECONDS : ALERT_READING_SECONDS)) {
        return;
    }
    if (!m_shotPrefix.empty()) {
        m_driver.Shot(NextShotName(fmt::format("{}", fmt::join(pages, "+"))) + ".png");
    }
    // The steps walked show at once, whatever else is shown, and the popup after a cleaning opens over the
    // request for a rating that the cleaning made.
    const std::vector<UIType> popups = Game::OpenPopups();
    const auto isShown = [&popups](UIType type) { return std::ranges::find(popups, type) != popups.end(); };
    const bool isRatedCelebration = popups.size() == 2 && isShown(UIType::RatingAlertCanvas) &&
                                    isShown(UIType::CollectNewPlantPopupViewCanvas);
    if (popups.size() > 1 && !isShown(UIType::StepsCollectionCanvas) && !isRatedCelebration) {
        Fail("{} are shown at once", popups);
    }
    // The steps alert may lie together with another popup, so it is answered first. Of two alert
    // buttons the right one wins.
    if (FindNode("StepsCollectionAlertCanvas")) {
        m_driver.Tap("StepsCollectionAlertCanvas/**/button_panel/button");
    } else if (FindNode("AlertCanvas/**/RightButton")) {
        m_driver.Tap("AlertCanvas/**/RightButton");
    } else if (FindNode("AlertCanvas/**/LeftButton")) {
        m_driver.Tap("AlertCanvas/**/LeftButton");
    } else {
        TutorialPlayer::DismissPopup(m_driver);
    }
}

// With the prefix "run-", 7 kinds and two pictures so far, "garden" gives "run-07-03-garden". The
// ending is left to the caller, as a tutorial uses the name as a prefix.
std::string Gardener::NextShotName(std::string_view subject) {
    return fmt::format("{}{:02}-{:02}-{}", m_shotPrefix, KindCount(), ++m_shots, subject);
}

} // namespace Tavrelo::Drive
