/*
 * Holds the ticket packs in one shared instance, where each pack ties an id and a ticket count to
 * a store product, and finds a pack by its id: "102", for example, gives 11 tickets.
 */
#include "events/rules/LotteryTicketsConfigDatabase.h"

#include "engine/core/Lookup.h"
#include "engine/core/Statics.h"
#include "store/rules/IAPStoreAssets.h"

namespace Tavrelo::Game {

LotteryTicketsConfigDatabase& LotteryTicketsConfigDatabase::Instance() {
    return Static<LotteryTicketsConfigDatabase>();
}

std::vector<LotteryTicketsConfig> LotteryTicketsConfigDatabase::GetAllTicketsConfigs() {
    return {
        {"101", 1, IAPStoreAssets::ProductID_Lottery_Tickets_1},
        {"102", 11, IAPStoreAssets::ProductID_Lottery_Tickets_2},
        {"103", 35, IAPStoreAssets::ProductID_Lottery_Tickets_3},
    };
}

const LotteryTicketsConfig* LotteryTicketsConfigDatabase::GetConfigByID(const std::string& id) const {
    return FindRow(TicketsConfigs(), &LotteryTicketsConfig::id, id);
}

} // namespace Tavrelo::Game
