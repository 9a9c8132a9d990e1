#pragma once

#include <string>
#include <vector>

namespace Tavrelo::Game {

// A pack of tickets that the store sells.
struct LotteryTicketsConfig {
    std::string id;
    int count = 0;
    std::string productId;
};

// The three ticket packs.
class LotteryTicketsConfigDatabase {
public:
    static LotteryTicketsConfigDatabase& Instance();

    const std::vector<LotteryTicketsConfig>& TicketsConfigs() const { return m_configs; }
    // Null for an unknown id.
    const LotteryTicketsConfig* GetConfigByID(const std::string& id) const;

private:
    static std::vector<LotteryTicketsConfig> GetAllTicketsConfigs();

    std::vector<LotteryTicketsConfig> m_configs = GetAllTicketsConfigs();
};

} // namespace Tavrelo::Game
