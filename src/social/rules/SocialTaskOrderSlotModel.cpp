/*
 * Gives a friend's order slot its table of named fields and works out how much of its wait is
 * left.
 */
#include "social/rules/SocialTaskOrderSlotModel.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

const FieldTable<SocialTaskOrderSlotModel>& SocialTaskOrderSlotModel::Fields() {
    static const FieldTable<SocialTaskOrderSlotModel> fields{
        {"uuid", &SocialTaskOrderSlotModel::uuid},
        {"slotIndex", &SocialTaskOrderSlotModel::slotIndex},
        {"ActiveSeconds", &SocialTaskOrderSlotModel::ActiveSeconds},
        {"CheckPointTime", &SocialTaskOrderSlotModel::CheckPointTime},
        {"WaitingNeedSeconds", &SocialTaskOrderSlotModel::WaitingNeedSeconds},
    };
    return fields;
}

// The floor keeps an overrun wait from going negative: 100 seconds needed and 130 counted give 0,
// not -30.
double SocialTaskOrderSlotModel::WaitingRemainSeconds() const {
    return std::max(WaitingNeedSeconds - ActiveSeconds, 0.0);
}

} // namespace Tavrelo::Game
