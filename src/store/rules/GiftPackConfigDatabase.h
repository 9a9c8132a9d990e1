#pragma once

#include "store/rules/GiftPackConfig.h"

#include <string_view>

namespace Tavrelo::Game {

// The six gift packs.
class GiftPackConfigDatabase {
public:
    static const GiftPackConfigDatabase& Instance();

    const std::vector<GiftPackConfig>& GiftPackConfigs() const { return m_configs; }

    // Null when there is no such pack.
    const GiftPackConfig* GetConfigByID(std::string_view packId) const;
    const GiftPackConfig* GetConfigByProductID(std::string_view productId) const;

private:
    static std::vector<GiftPackConfig> GetAllGiftPackConfigs();

    std::vector<GiftPackConfig> m_configs = GetAllGiftPackConfigs();
};

} // namespace Tavrelo::Game
