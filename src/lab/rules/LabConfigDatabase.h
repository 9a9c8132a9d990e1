#pragma once

#include "lab/rules/LabIngrediantConfig.h"
#include "lab/rules/LabPowerupConfig.h"

#include <optional>

namespace Tavrelo::Game {

// The lab's tables: four kinds of flask and 31 power-ups.
class LabConfigDatabase {
public:
    LabConfigDatabase();

    // Flasks are copies, with the research time that the current player's power-up gives at this moment.
    std::vector<LabIngrediantConfig> labIngrediantConfigs() const;
    std::optional<LabIngrediantConfig> GetLabIngrediantConfigByConfigID(const std::string& configId) const;
    std::optional<LabIngrediantConfig> GetLabIngrediantConfigByLevel(int level) const;

    // Power-ups; null when there is none. An empty world id finds only those that act on the whole game.
    const std::vector<LabPowerupConfig>& LabPowerupConfigs() const { return m_powerups; }
    const LabPowerupConfig* GetLabPowerupConfigByConfigID(const std::string& configId) const;
    const LabPowerupConfig* GetLabPowerupConfigByConfigType(LabPowerupEffectType type,
                                                            const std::string& worldId = {}) const;
    const LabPowerupConfig* GetRandomPowerupConfigWithLevel(int rarity,
                                                            const std::vector<std::string>& excluded) const;

private:
    std::vector<LabPowerupConfig> m_powerups;
};

} // namespace Tavrelo::Game
