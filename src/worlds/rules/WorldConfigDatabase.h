#pragma once

#include "worlds/rules/WorldConfig.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrelo::Game {

// The table of the ten worlds, built when first asked for. Its rows never change and last as long as the
// table.
class WorldConfigDatabase {
public:
    // In order, 1 to 10.
    const std::vector<WorldConfig>& GetAllWorldConfigs() const;

    // Null when there is no such world.
    const WorldConfig* GetWorldConfigByOrder(int order) const;
    const WorldConfig* GetWorldConfigByID(std::string_view id) const;

    // The eighteen skins of one world, from fully dirty to fully clean, built anew on each call.
    // One rule serves every world: the skins of the world of that order.
    static std::vector<WorldSkin> GetSkinDisplayLevels(int worldOrder);

    // From the order in which the art numbers the seventeen elements to the order in which they turn clean.
    static void ReorderList(std::vector<std::optional<std::string>>& names);

private:
    mutable std::vector<WorldConfig> m_AllWorldConfigs;
};

} // namespace Tavrelo::Game
