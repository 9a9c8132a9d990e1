/*
 * Commands that plant, check and play the garden of the player's current world. Each reads its
 * words from the arguments in the order they are written, so the order of the reading calls is
 * part of the syntax. The plant commands share GardenOf and SlotIndex, while the playing is left
 * to Gardener.
 */
#include "app/rules/AppContext.h"
#include "drive/Command.h"
#include "drive/Gardener.h"
#include "engine/core/Strings.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Drive {
namespace {

// Waits for home before it touches the player, so commands should get the world through here.
Game::WorldModel& GardenOf(Driver& driver) {
    driver.WaitForHome();
    return *Game::Player().GetUserModel().CurrentWorld();
}

// Scenarios count slots from 1 and Plants from 0: with 12 plants, 1 to 12 are accepted and become
// 0 to 11.
int SlotIndex(Arguments& arguments, const Game::WorldModel& world) {
    const int number = static_cast<int>(arguments.Number());
    if (number < 1 || number > std::ssize(world.Plants)) {
        Fail("there is no slot {}", number);
    }
    return number - 1;
}

void PlantKind(Driver& driver, Arguments& arguments) {
    Game::WorldModel& world = GardenOf(driver);
    const int slot = SlotIndex(arguments, world);
    const int order = static_cast<int>(arguments.Number());
    // The order is looked up within the current world's level, so the same number can mean another
    // kind in another world.
    const Game::PlantConfig* kind = Game::AppContext::Instance().GetPlantConfigByPlantOrderAndWorldOrder(
        order, world.GetWorldConfig()->Level);
    // An unknown kind and an occupied slot fail with the same message.
    if (!kind || !Game::PlantModel::IsNullPlantModel(world.Plants[slot])) {
        Fail("kind {} cannot be planted there", order);
    }
    const auto plant = std::make_shared<Game::PlantModel>(kind->ConfigId);
    plant->CheckPointTime = Game::AppContext::UtcNow();
    Game::Player().AddPlantModelIntoCurrentWorld(plant, slot);
}

// Builds the slot's state as text and compares it with all that is left of the line, so the
// wording must match exactly. A plant of order 3 in the Normal state that is not fully grown reads
// "3 Young"; in any other state the state's name takes the place of the growth.
void ExpectPlant(Driver& driver, Arguments& arguments) {
    const Game::WorldModel& world = GardenOf(driver);
    const Game::PlantPtr plant = world.Plants[SlotIndex(arguments, world)];
    std::string actual = "none";
    if (!Game::PlantModel::IsNullPlantModel(plant)) {
        const std::string_view growth = plant->IsFullGrowth() ? "Grown" : "Young";
        actual = fmt::format("{} {}", plant->GetPlantConfig()->Order,
                             plant->State == Game::EnumPlantState::Normal ? growth : ToString(plant->State));
    }
    if (actual != arguments.Rest()) {
        Fail("that slot holds {}", actual);
    }
}

void PlayGarden(Driver& driver, Arguments& arguments) {
    const std::string goal = arguments.Word();
    // The goal has to be read before this, as the optional prefix is the word after it.
    Gardener gardener(driver, arguments.IsEmpty() ? "" : arguments.Word());
    // A goal that parses as a number is a count of kinds; only other words are compared with the
    // names below.
    if (const std::optional<int> kinds = ParseInt(goal)) {
        gardener.GardenUntil(*kinds);
    } else if (goal == "wither") {
        gardener.WitherAPlant();
    } else if (goal == "fill") {
        gardener.FillTheGarden();
    } else {
        Fail("\"{}\" is not a number of kinds, \"wither\" or \"fill\"", goal);
    }
}

const Command s_garden("garden", "KINDS|wither|fill [SHOT_PREFIX]",
                       "plays by pointer, with walks and breaks, up to that many kinds", &PlayGarden);
const Command s_plant("plant", "SLOT KIND", "plants the current world's kind of that order, for free",
                      &PlantKind);
const Command s_expectPlant("expect-plant", "SLOT none|KIND Young|Grown|Synthesising|Locked",
                            "the current world has that there", &ExpectPlant);

} // namespace
} // namespace Tavrelo::Drive
