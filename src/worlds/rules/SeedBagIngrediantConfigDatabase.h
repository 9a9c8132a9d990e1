#pragma once

#include "worlds/rules/SeedBagIngrediantConfig.h"

#include <string_view>

namespace Tavrelo::Game {

// The ten kinds of seed bag: five levels for the first two worlds and five for the others.
class SeedBagIngrediantConfigDatabase {
public:
    SeedBagIngrediantConfigDatabase();

    const std::vector<SeedBagIngrediantConfig>& SeedBagIngrediantConfigs() const { return m_configs; }

    // Null when there is no such kind.
    const SeedBagIngrediantConfig* GetSeedBagIngrediantConfigByID(std::string_view id) const;
    const SeedBagIngrediantConfig* GetSeedBagIngrediantConfigByWorldAndLevel(int level, int worldOrder) const;

    // The picture of a bag, a sprite of the bundle ICON_BUNDLE.
    static std::string GetIconName(int level, int worldOrder);
    static constexpr const char* ICON_BUNDLE = "ui_seedbagicon_sheets";
    // By world order minus 1.
    static const std::array<std::string, 10> worldIngrediantIconName;

private:
    std::vector<SeedBagIngrediantConfig> m_configs;
};

} // namespace Tavrelo::Game
