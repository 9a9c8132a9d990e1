/*
 * Derives the end of a lottery from the player's own start time, so that only the start is stored,
 * and tells whether the lottery is running.
 */
#include "events/rules/LotteryModel.h"

#include "app/rules/AppContext.h"
#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

DateTime LotteryModel::EndTime() const {
    return StartTime + LotteryDefines::TotallyEventSpan;
}

bool LotteryModel::IsValid() const {
    const DateTime now = AppContext::Instance().UtcNow();
    // Both ends are exclusive: at exactly seven days after the start, the lottery is over.
    return StartTime < now && now < EndTime();
}

const FieldTable<LotteryModel>& LotteryModel::Fields() {
    static const FieldTable<LotteryModel> fields{
        {"EventId", &LotteryModel::EventId},
        {"StartTime", &LotteryModel::StartTime},
        {"DrawCount", &LotteryModel::DrawCount},
        {"Closed", &LotteryModel::Closed},
    };
    return fields;
}

} // namespace Tavrelo::Game
