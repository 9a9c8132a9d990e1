#pragma once

#include "store/rules/RandomPackConfig.h"

#include <string_view>

namespace Tavrelo::Game {

// The sixteen random offers.
class RandomPackConfigDatabase {
public:
    static const RandomPackConfigDatabase& Instance();
    RandomPackConfigDatabase();

    const std::vector<RandomPackConfig>& RandomPackConfigs() const { return m_configs; }

    // Null when there is no such pack.
    const RandomPackConfig* GetConfigByID(std::string_view packId) const;
    const RandomPackConfig* GetConfigByProductID(std::string_view productId) const;

    // Null without candidates.
    static const RandomPackConfig*
    GetRandomPackByWeight(const std::vector<const RandomPackConfig*>& candidates);

private:
    std::vector<RandomPackConfig> m_configs;
};

} // namespace Tavrelo::Game
