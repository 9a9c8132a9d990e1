#pragma once

#include "worlds/rules/WorldConfig.h"

#include <string_view>
#include <vector>

namespace Tavrelo::Game {

// The table of the ten worlds. Its rows never change and last as long as the table.
class WorldConfigDatabase {
public:
    WorldConfigDatabase();

    // In order, 1 to 10.
    const std::vector<WorldConfig>& GetAllWorldConfigs() const { return m_AllWorldConfigs; }

    // Null when there is no such world.
    const WorldConfig* GetWorldConfigByOrder(int order) const;
    const WorldConfig* GetWorldConfigByID(std::string_view id) const;

private:
    std::vector<WorldConfig> m_AllWorldConfigs;
};

} // namespace Tavrelo::Game
