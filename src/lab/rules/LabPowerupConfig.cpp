/*
 * Builds the texts that a player reads about a power-up.
 */
#include "lab/rules/LabPowerupConfig.h"

#include "app/rules/AppContext.h"
#include "framework/LocalizationService.h"
#include "worlds/rules/WorldConfigDatabase.h"

namespace Tavrelo::Game {

std::string LabPowerupConfig::Name() const {
    return TrName(configId + ".name");
}

std::string LabPowerupConfig::Desc() const {
    // No world is found for a power-up of the whole game, and its text then gets an empty name.
    const WorldConfig* world =
        AppContext::Instance().GetWorldConfigDatabase().GetWorldConfigByID(effetcUserData);
    return Tr(configId + ".desc", world ? world->WorldName() : "");
}

// The number brings its own minus, so just the plus is added.
std::string LabPowerupConfig::FactorText(float factor) {
    return fmt::format("{}{}%", factor > 0 ? "+" : "", std::lround(factor * 100));
}

} // namespace Tavrelo::Game
