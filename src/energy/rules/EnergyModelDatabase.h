#pragma once

#include "energy/rules/EnergyProductionConfig.h"
#include "state/rules/CurrencyPriceModel.h"

#include <vector>

namespace Tavrelo::Game {

// The levels of the steps container and the offers that spend its steps.
class EnergyModelDatabase {
public:
    static constexpr int MAX_STEPS_COLLECTION_LEVEL = 5;

    static const EnergyModelDatabase& Instance();

    const std::vector<EnergyProductionConfig>& GetEnergyProductionConfigs() const { return m_Configs; }

    CustomDouble GetMaxStepsValueByLevel(int level) const;
    CustomDouble GetMaxSteps() const;
    // The price of leaving the level.
    CurrencyPriceModel GetNeedsEnergy(int level) const;

    // Energy per second of the best kind that the current player possesses.
    float GetMaxLevelPlantsEfficiency() const;
    // Scales gifts of energy to the current player's progress; 1 for the other types.
    float GetFactor(ProductionType type) const;

private:
    EnergyModelDatabase();

    std::vector<EnergyProductionConfig> m_Configs;
};

} // namespace Tavrelo::Game
