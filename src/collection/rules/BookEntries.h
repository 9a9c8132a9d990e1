#pragma once

#include "state/rules/CurrencyType.h"

#include <optional>
#include <string>

namespace Tavrelo::Game {

struct PlantConfig;

// What the plant book says, by what the player has found.
namespace BookEntries {

// What a plant makes and holds. The amounts of one that is still unknown are question marks.
struct Figures {
    CurrencyType currency = CurrencyType::Energy;
    std::string rate = "?/?";
    // What the lab adds to the rate.
    std::string rateAddition;
    std::string capacity = "?";
    // How long it takes to fill up.
    std::string capacityAddition;
};

// What the lab does for one world's plants.
struct LabBonus {
    std::string name;
    std::string description;
    // Below zero for shorter growing; zero without the power-up.
    int percent = 0;
};

bool IsFound(const std::string& plantConfigId);
// Found, or known by its complete super plant.
bool IsPictured(const std::string& plantConfigId);
// Its world has it, unlocked.
bool GrowsInItsWorld(const PlantConfig& kind);

Figures FiguresOfPlant(const PlantConfig& kind);
// These take the variation config. A super plant shows from its first chip on, at level 0.
std::optional<int> CollectLevelOf(const PlantConfig& superKind);
Figures FiguresOfSuperPlant(const PlantConfig& superKind);

LabBonus GrowthBonusOf(const std::string& worldId);
LabBonus EnergyBonusOf(const std::string& worldId);

} // namespace BookEntries

} // namespace Tavrelo::Game
