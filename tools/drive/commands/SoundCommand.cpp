/*
 * Checks that the game's state is consistent and that a player can get back to the home page. It
 * first looks for negative balances, then takes a census of the plants in worlds, warehouse,
 * collections and timers, and last presses its way home. The first broken rule fails the command
 * with a message that names the place. The census is built up in a fixed order, because the later
 * checks compare with what the earlier ones counted.
 */
#include "app/launch/Application.h"
#include "collection/rules/WarehouseModel.h"
#include "drive/Command.h"
#include "drive/NodeSearch.h"
#include "drive/TutorialPlayer.h"
#include "energy/rules/EnergyModel.h"
#include "engine/core/Strings.h"
#include "engine/scene/FrameLoop.h"
#include "framework/UIManager.h"
#include "state/rules/PlantGrowthController.h"
#include "state/rules/PlantSynthesisController.h"
#include "state/rules/Player.h"
#include "tasks/rules/TutorialConfigDatabase.h"
#include "worlds/rules/WorldModel.h"

#include <fmt/ranges.h>

#include <map>
#include <set>

namespace Tavrelo::Drive {
namespace {

using Framework::UIManager;
using Framework::UIType;
using Game::PlantModel;
using Game::PlantPtr;

// Where one plant stands, for the message that finds it in two places.
struct PlantPlace {
    // Compared by address: two plants with equal contents are still two objects.
    const PlantModel* plant;
    std::string where;
};

// Remembers each counted plant by its id and by its address, so that both a copied plant and an
// object under two ids are found. Worlds and warehouse must be counted before the collections, and
// the timers are checked last.
class PlantCensus {
public:
    // Every plant stands in one place, and a second object under the same id is a copy that has come loose.
    void Count(const PlantPtr& plant, std::string where) {
        if (PlantModel::IsNullPlantModel(plant)) {
            return;
        }
        // try_emplace leaves an existing entry as it is, so the message can name the first place
        // beside the second.
        const auto [byId, isNew] = m_places.try_emplace(plant->Id, PlantPlace{plant.get(), where});
        if (!isNew) {
            Fail("the plant {} ({}) is both {} and {}", plant->Id, plant->ConfigId, byId->second.where,
                 where);
        }
        if (!m_objects.insert(plant.get()).second) {
            Fail("one plant object stands under two ids, the second {} {}", plant->Id, where);
        }
    }

    // The collection holds super plants wherever they stand, so it may share them but not copy them.
    void CountCollected(const PlantPtr& plant, std::string where) {
        const auto found = m_places.find(plant->Id);
        // A collected plant that stands nowhere else is counted here. If the collections came
        // first, the same plant in a world would then fail as a duplicate.
        if (found == m_places.end()) {
            return Count(plant, std::move(where));
        }
        if (found->second.plant != plant.get()) {
            Fail("the super plant {} is one object {} and another {}", plant->Id, where, found->second.where);
        }
    }

    bool Stands(const PlantPtr& plant) const {
        const auto found = m_places.find(plant->Id);
        // The place is told by its text, so this depends on CheckWorld's wording. "in the
        // warehouse at 3" and "in the collection of world ..." do not start with "in world", and
        // plants there do not stand on the ground.
        return found != m_places.end() && found->second.plant == plant.get() &&
               found->second.where.starts_with("in world");
    }

private:
    std::map<std::string, PlantPlace> m_places;
    std::set<const PlantModel*> m_objects;
};

void ExpectNotNegative(double amount, std::string_view what) {
    if (amount < 0) {
        Fail("{} is {}", what, amount);
    }
}

void CheckBalances(Game::UserModel& record) {
    for (const Game::CurrencyType type : EnumValues<Game::CurrencyType>()) {
        // Both the amount held and the amount spent are checked for each currency.
        const Game::CurrencyQuantity& quantity = record.currencyProperty()[type];
        ExpectNotNegative(quantity.Possessed(), fmt::format("the balance of {}", type));
        ExpectNotNegative(quantity.Spent, fmt::format("what was spent of {}", type));
    }
    for (const auto& [kind, chips] : record.VersatileChips().VersatileChips) {
        ExpectNotNegative(chips.OnHand(), fmt::format("the {} chips on hand", kind));
    }
    ExpectNotNegative(record.collectPurplegem_storedPurplegem, "the purple gems waiting in the generator");
    ExpectNotNegative(record.boostTimerLeftCount, "the speed boosts left");
    ExpectNotNegative(record.boostTimerRemainSeconds, "the speed boost's time left");
    ExpectNotNegative(record.GetEnergyModel().TotalSteps, "the steps walked");
}

void CheckPlantBalances(const PlantModel& plant, std::string_view where) {
    for (const Game::CurrencyType type : EnumValues<Game::CurrencyType>()) {
        ExpectNotNegative(plant.StoredCurrency[type],
                          fmt::format("the {} stored in {} {}", type, plant.Id, where));
    }
}

void CheckWorld(Game::WorldModel& world, PlantCensus& census) {
    // Plants and PlantIds run in parallel. The sizes are compared first because the loop uses one
    // position for both.
    if (world.Plants.size() != world.PlantIds.size()) {
        Fail("world {} has {} plants and {} ids", world.Id, world.Plants.size(), world.PlantIds.size());
    }
    for (size_t position = 0; position < world.Plants.size(); ++position) {
        const PlantPtr& plant = world.Plants[position];
        // A free position holds a placeholder object, never a null pointer.
        if (!plant) {
            Fail("world {} has no placeholder at {}", world.Id, position);
        }
        const std::string where = fmt::format("in world {} at {}", world.Id, position);
        // The placeholder's id is compared too, so this comes before free positions are skipped.
        if (world.PlantIds[position] != plant->Id) {
            Fail("the plant {} {} is saved as {}", plant->Id, where, world.PlantIds[position]);
        }
        if (PlantModel::IsNullPlantModel(plant)) {
            continue;
        }
        census.Count(plant, where);
        CheckPlantBalances(*plant, where);
        if (plant->PlantedWorldId != world.Id) {
            Fail("the plant {} {} believes that it is planted in \"{}\"", plant->Id, where,
                 plant->PlantedWorldId);
        }
    }
    for (const auto& [position, plant] : world.PlantedVariationPlants) {
        const bool isThere =
            position >= 0 && position < std::ssize(world.Plants) && world.Plants[position] == plant;
        if (!isThere) {
            Fail("world {} lists a super plant at {} that does not stand there", world.Id, position);
        }
    }
}

void CheckWarehouse(Game::WarehouseModel& warehouse, PlantCensus& census) {
    std::vector<std::string> ids;
    for (size_t place = 0; place < warehouse.Plants.size(); ++place) {
        const PlantPtr& plant = warehouse.Plants[place];
        const std::string where = fmt::format("in the warehouse at {}", place);
        // Unlike a world, the warehouse has no free positions, so a placeholder is an error here.
        if (!plant || PlantModel::IsNullPlantModel(plant)) {
            Fail("the warehouse holds an empty place at {}", place);
        }
        census.Count(plant, where);
        CheckPlantBalances(*plant, where);
        // A stored plant must name no world, just as a planted one must name its own.
        if (!plant->PlantedWorldId.empty()) {
            Fail("the plant {} {} believes that it is planted in \"{}\"", plant->Id, where,
                 plant->PlantedWorldId);
        }
        ids.push_back(plant->Id);
    }
    // The whole lists are compared, so a difference in order fails as well as a missing id.
    if (ids != warehouse.PlantIds) {
        Fail("the warehouse holds {} but is saved as {}", ids, warehouse.PlantIds);
    }
}

// The timers credit time only to plants on the ground.
void CheckTimedPlants(const Game::PlantList& plants, const PlantCensus& census, std::string_view timer) {
    // The set is new for each call: a plant may be in both timers, but only once in each.
    std::set<const PlantModel*> listed;
    for (const PlantPtr& plant : plants) {
        if (!plant || PlantModel::IsNullPlantModel(plant)) {
            Fail("the {} timer lists an empty place", timer);
        }
        if (!listed.insert(plant.get()).second) {
            Fail("the {} timer lists the plant {} twice", timer, plant->Id);
        }
        if (!census.Stands(plant)) {
            Fail("the {} timer lists the plant {} ({}), which stands on no ground", timer, plant->Id,
                 plant->ConfigId);
        }
    }
}

void CheckPlants(Game::UserContext& player) {
    Game::UserModel& record = player.GetUserModel();
    PlantCensus census;
    // Checked before the census, since it needs only the record.
    if (!record.CurrentWorld()) {
        Fail("the current world {} is not among the player's", record.CurrentWorldId());
    }
    for (const Game::WorldPtr& world : record.Worlds()) {
        CheckWorld(*world, census);
    }
    CheckWarehouse(record.GetWarehouseModel(), census);
    // A second pass over the worlds, after all the ground and the warehouse are counted, as a
    // collected plant may stand in a later world or in storage.
    for (const Game::WorldPtr& world : record.Worlds()) {
        for (const auto& [order, plant] : world->VariationPlants) {
            if (!PlantModel::IsNullPlantModel(plant)) {
                census.CountCollected(plant,
                                      fmt::format("in the collection of world {} at {}", world->Id, order));
            }
        }
    }
    CheckTimedPlants(player.GetPlantGrowthController().Plants(), census, "growth");
    CheckTimedPlants(player.GetPlantSynthesisController().Plants(), census, "merging");
}

// A press for each page over home, and more for pages that a press opens or that announce several things one
// at a time, as a lab box does its power-ups.
constexpr int SPARE_PRESSES_TO_HOME = 10;
// How long GoHome waits for the open pages to change before it tries another way, and again after
// that.
constexpr double PATIENCE_FOR_A_PRESS_SECONDS = 3;
// Pages slide in and out, and the next page may take a moment to come.
constexpr double SETTLING_SECONDS = 0.5;

bool IsHome() {
    // The player is asked for first, so the pages are not looked at before there is one.
    return Game::HasPlayer() && UIManager::Instance().HasOpenUI(UIType::HomeCanvas) &&
           PagesOverHome().empty();
}

// A tutorial takes no back key, and the way on is to follow it: it must move on by a step.
void FollowTutorialStep(Driver& driver) {
    const Game::TutorialPageMode mode = Game::TutorialConfigDatabase::Instance().GetMode();
    const int step = Game::Player().GetUserModel().GetTutorialStep(mode);
    // At step 4 the target is step 5, so one step forward is enough.
    TutorialPlayer(driver, mode).PlayUntil(step + 1, "");
}

bool HasOpen(UIType type) {
    return UIManager::Instance().HasOpenUI(type);
}

// Where the back key offers to quit over a page that it leaves alone, a player declines and looks for the
// page's own way out: its close button, or a tap beside it.
void TryAnotherWay(Driver& driver) {
    if (HasOpen(UIType::QuitAlert)) {
        // The back key closes the quit alert, which leaves the page beneath it for DismissPopup.
        driver.App().PressBack();
        driver.Wait(SETTLING_SECONDS);
    }
    TutorialPlayer::DismissPopup(driver);
}

// The back key, and the close button where a page takes no back key, as a player would try them.
void GoHome(Driver& driver) {
    driver.WaitForHome();
    // Fixed at the start: two pages over home allow 12 presses, however many pages open on the
    // way.
    const int presses = std::ssize(PagesOverHome()) + SPARE_PRESSES_TO_HOME;
    for (int press = 0; press < presses; ++press) {
        // A sheet of the phone is answered before each look at the pages, so that it does not
        // stand in the way of the press.
        TutorialPlayer::AnswerThePhone(driver);
        if (IsHome()) {
            return;
        }
        if (HasOpen(UIType::TutorialCanvas)) {
            // A tutorial that moves on ends the walk as a success, without reaching home.
            return FollowTutorialStep(driver);
        }
        const std::vector<UIType> pages = PagesOverHome();
        const auto hasMoved = [&pages] { return PagesOverHome() != pages; };
        // With more than one page open, the quit alert lies over a page that did not take the back
        // key. An alert on its own is simply closed by the next press.
        const bool offersToQuit = HasOpen(UIType::QuitAlert) && pages.size() > 1;
        if (!offersToQuit) {
            driver.App().PressBack();
        }
        // With a quit offer no key was pressed, so there is nothing to wait for and the other way
        // is tried at once.
        if (offersToQuit || !driver.WaitUntil(hasMoved, PATIENCE_FOR_A_PRESS_SECONDS)) {
            TryAnotherWay(driver);
            driver.WaitUntil(hasMoved, PATIENCE_FOR_A_PRESS_SECONDS);
        }
        driver.Wait(SETTLING_SECONDS);
        // A press may have led out of the game, and the walk then goes on from a new launch.
        if (FrameLoop::QuitRequested()) {
            driver.Restart();
            driver.WaitForHome();
        }
    }
    // The loop looks for home only before a press, so the result of the last press is checked
    // here.
    if (!IsHome()) {
        Fail("{} presses do not lead home from {}", presses, PagesOverHome());
    }
}

void CheckSoundness(Driver& driver, Arguments&) {
    // An earlier command may have left the game about to quit; it is launched again so that there
    // is a running game to check.
    if (FrameLoop::QuitRequested()) {
        driver.Restart();
    }
    driver.WaitForHome();
    // The record is checked before GoHome, whose presses can change the state.
    CheckBalances(Game::Player().GetUserModel());
    CheckPlants(Game::Player());
    GoHome(driver);
}

const Command s_sound("sound", "",
                      "no balance below zero, every plant in one place, and a way home by the back key",
                      &CheckSoundness);

} // namespace
} // namespace Tavrelo::Drive
