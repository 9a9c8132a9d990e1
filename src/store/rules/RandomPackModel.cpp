/*
 * Decides when a random offer may be drawn, how long it stays open and when the day's count starts
 * again. Nothing here changes the state: the rules code resets, draws and saves, and asks these
 * methods first. The day has to be refreshed before CanDrawChest is asked, because that check
 * takes Vitality and DrawCount as they stand.
 */
#include "store/rules/RandomPackModel.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "engine/core/FieldTable.h"
#include "framework/DateTimeUtil.h"
#include "store/rules/RandomPackConfigDatabase.h"
#include "store/rules/RandomPackDefines.h"

namespace Tavrelo::Game {

const FieldTable<RandomPackItemModel>& RandomPackItemModel::Fields() {
    static const FieldTable<RandomPackItemModel> fields{
        {"packId", &RandomPackItemModel::packId},
        {"createTime", &RandomPackItemModel::createTime},
        {"times", &RandomPackItemModel::times},
    };
    return fields;
}

DateTime RandomPackItemModel::ExpireTime() const {
    return createTime.AddHours(RandomPackDefines::EXPIRE_TIME);
}

// Zero or negative once the offer is over: created at 10:00, it has 1800 seconds left at 12:30 and
// -60 at 13:01.
double RandomPackItemModel::SecondsLeft(DateTime now) const {
    return (ExpireTime() - now).TotalSeconds();
}

const RandomPackConfig* RandomPackItemModel::GetConfig() const {
    return RandomPackConfigDatabase::Instance().GetConfigByID(packId);
}

const FieldTable<RandomPackModel>& RandomPackModel::Fields() {
    static const FieldTable<RandomPackModel> fields{
        {"Vitality", &RandomPackModel::Vitality},         {"DrawCount", &RandomPackModel::DrawCount},
        {"LastDrawTime", &RandomPackModel::LastDrawTime}, {"CheckTime", &RandomPackModel::CheckTime},
        {"ChestList", &RandomPackModel::ChestList},       {"PurchasedList", &RandomPackModel::PurchasedList},
    };
    return fields;
}

// CheckTime is first set by a refresh after the feature unlocks, so activity before that earns
// nothing.
bool RandomPackModel::IsValid() const {
    return !APIManager::IsChinaModify() && !CheckTime.IsNever();
}

bool RandomPackModel::NeedReset() const {
    // An unset check time is never today, so the first refresh starts the day. Older saves stamped the day
    // with the wall clock, which reads as that day wherever the phone is now.
    return CheckTime.IsNever() ||
           AppContext::UtcNow().ToLocalTime().Date() != Framework::DateTimeUtil::LocalDateOfStamp(CheckTime);
}

// The DrawCount test must stay ahead of the table lookup, since at(5) would throw. With DrawCount
// 1 the second row applies, so the day's total must have reached 135.
bool RandomPackModel::CanDrawChest() const {
    return std::ssize(ChestList) < RandomPackDefines::MAX_COUNT &&
           DrawCount < RandomPackDefines::MAX_DRAW_COUNT_PER_DAY &&
           (AppContext::UtcNow() - LastDrawTime).TotalMinutes() > RandomPackDefines::DRAW_INTERVAL &&
           Vitality >= static_cast<float>(RandomPackDefines::PACK_DRAW_CONDITION.at(DrawCount).condition);
}

// The caller shares ownership, so it can still read the offer after erasing it from the list.
std::shared_ptr<RandomPackItemModel> RandomPackModel::FindChest(const std::string& packId) const {
    const auto found = std::ranges::find(ChestList, packId, &RandomPackItemModel::packId);
    return found != ChestList.end() ? *found : nullptr;
}

} // namespace Tavrelo::Game
