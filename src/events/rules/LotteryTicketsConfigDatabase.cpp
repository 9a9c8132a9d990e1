#include "events/rules/LotteryTicketsConfigDatabase.h"

#include "engine/core/Lookup.h"
#include "engine/core/Statics.h"

namespace Tavrelo::Game {

LotteryTicketsConfigDatabase& LotteryTicketsConfigDatabase::Instance() {
    return Static<LotteryTicketsConfigDatabase>();
}

const std::vector<LotteryTicketsConfig>& LotteryTicketsConfigDatabase::TicketsConfigs() const {
    static const std::vector<LotteryTicketsConfig> configs{
        {"101", 1, "com.dunsvelle.mobile.lumfern.google.drawpack1"},
        {"102", 11, "com.dunsvelle.mobile.lumfern.google.drawpack2"},
        {"103", 35, "com.dunsvelle.mobile.lumfern.google.drawpack3"},
    };
    return configs;
}

const LotteryTicketsConfig* LotteryTicketsConfigDatabase::GetConfigByID(const std::string& id) const {
    return FindRow(TicketsConfigs(), &LotteryTicketsConfig::id, id);
}

} // namespace Tavrelo::Game
