/*
 * Pays an hourly yield into the stores of both generators and hands a store's contents to the
 * player on collection. One countdown, kept in the user model as a checkpoint time and the seconds
 * remaining, serves the dinosaur and the tree together. A listener checks it every second, and
 * resuming also checks it at once, so a long absence is settled in a single step. When both
 * generators are full the listener is removed, and collecting from a full one starts it again.
 */
#include "store/rules/SkinsGeneratorRules.h"

#include "app/rules/AppContext.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "state/rules/CheckPoint.h"
#include "state/rules/Player.h"
#include "store/rules/SkinsConfigDatabase.h"
#include "store/rules/SkinsController.h"

namespace Tavrelo::Game {

namespace {

// Both the fullness test and the capping loop go through this list, so a currency left out of it
// would be neither counted nor capped.
constexpr std::array GENERATED_CURRENCIES{CurrencyType::Energy, CurrencyType::Ruby, CurrencyType::Purplegem};
// A whole number, because the remainder operator used on it below does not accept a double.
constexpr int SECONDS_PER_YIELD = static_cast<int>(SkinsConfigDatabase::SECONDS_PER_SKINS_CURRENCY_GENERATOR);

} // namespace

CurrencyPriceModel SkinsGeneratorRules::GetCurrencyCountEachGenerator(SkinsType type) const {
    return SkinsController::Instance().GetActivityTotalRate(type);
}

CurrencyPriceModel SkinsGeneratorRules::GetMaxCurrencyGeneratedByType(SkinsType type) const {
    return SkinsController::Instance().GetActivityTotalLimit(type);
}

// Full means that all listed currencies are at their caps. One that cannot be held has a cap of 0
// and passes with 0 stored. With a cap of 100 energy and nothing else, 40 stored is
// HasPurplegem_NotFully and 100 is HasPurplegem_Fully.
SkinsCurrencyStoredState SkinsGeneratorRules::GetSkinsCurrencyStoredState(SkinsType type) const {
    const CurrencyPriceModel stored = Model().SkinTypesStoredCurrency()[type];
    const CurrencyPriceModel cap = GetMaxCurrencyGeneratedByType(type);
    CustomDouble total;
    bool full = true;
    for (const CurrencyType currency : GENERATED_CURRENCIES) {
        total += stored[currency];
        full = full && stored[currency] >= cap[currency];
    }
    if (total <= 0) {
        return SkinsCurrencyStoredState::Empty;
    }
    return full ? SkinsCurrencyStoredState::HasPurplegem_Fully
                : SkinsCurrencyStoredState::HasPurplegem_NotFully;
}

CurrencyPriceModel SkinsGeneratorRules::CollectSkinsCurrency(SkinsType type) {
    // Read before the store is emptied, because afterwards the state would be Empty.
    const SkinsCurrencyStoredState state = GetSkinsCurrencyStoredState(type);
    if (state == SkinsCurrencyStoredState::Empty) {
        return {};
    }
    const CurrencyPriceModel collected =
        std::exchange(Model().SkinTypesStoredCurrency()[type], CurrencyPriceModel(0, 0, 0));
    User().EarnCurrency(collected);
    // A full generator may have stopped the countdown, so collecting from it begins a fresh hour.
    // Collecting from a partly filled one leaves the progress alone.
    if (state == SkinsCurrencyStoredState::HasPurplegem_Fully) {
        StartSkinsCurrencyGeneratorTimer();
    }
    return collected;
}

void SkinsGeneratorRules::StartSkinsCurrencyGeneratorTimer() {
    // Clearing the checkpoint makes the resume below set a whole hour and take the present as its
    // start.
    Model().collectNextPurplegem_CheckPointTime = DateTime();
    ResumeSkinsCurrencyGeneratorTimer();
}

void SkinsGeneratorRules::ResumeSkinsCurrencyGeneratorTimer() {
    if (Model().collectNextPurplegem_CheckPointTime.IsNever()) {
        Model().collectNextPurplegem_RemainSeconds = SECONDS_PER_YIELD;
        Model().collectNextPurplegem_CheckPointTime = AppContext::UtcNow();
    }
    // Registered before the check below, which removes the listener again if it finds both
    // generators full. In the other order the listener would stay on after that.
    AppContext::Instance().GetTimerManager().AddListener(
        {this, &SkinsGeneratorRules::CheckSkinsCurrencyGenerated},
        SkinsConfigDatabase::GENERATE_PURPLEGEM_FREQUENCY_SECONDS * 1000);
    CheckSkinsCurrencyGenerated();
}

void SkinsGeneratorRules::StopSkinsCurrencyGeneratorTimer() {
    AppContext::Instance().GetTimerManager().RemoveListener(
        {this, &SkinsGeneratorRules::CheckSkinsCurrencyGenerated});
}

bool SkinsGeneratorRules::IsRunning_SkinsCurrencyGeneratorTimer() const {
    return Model().collectNextPurplegem_RemainSeconds > 0;
}

void SkinsGeneratorRules::CheckSkinsCurrencyGenerated() {
    const double elapsed = AdvanceCheckPoint(Model().collectNextPurplegem_CheckPointTime);
    const double delta =
        User().GetConvertedDeltaSecondsWithBoostTimer(elapsed, BoostTimerAffectedFlag::SkinsEffective);
    User().RemoveBoostTimerAffectedFlag(BoostTimerAffectedFlag::SkinsEffective);

    double& remain = Model().collectNextPurplegem_RemainSeconds;
    // A delta equal to the remainder only brings it to 0; the yield then comes with the next check
    // that finds more time gone.
    if (delta <= remain) {
        remain -= delta;
        return;
    }
    // With 600 seconds remaining and a delta of 8000, overdue is 7400. That is two further hours
    // and 200 seconds, so three yields are paid and 3400 seconds remain.
    const int overdue = TruncateTo(delta - remain);
    remain = SECONDS_PER_YIELD - overdue % SECONDS_PER_YIELD;
    const int hours = overdue / SECONDS_PER_YIELD + 1;
    Log::Info("Times in skins generator:{}", hours);

    // Both calls are made before their results are combined, since a direct && would skip the
    // tree's yield whenever the dinosaur is not full.
    const bool dinosaurFull = AddSkinsYield(SkinsType::Zeveradu, hours);
    const bool treeFull = AddSkinsYield(SkinsType::AmethystTree, hours);
    if (dinosaurFull && treeFull) {
        StopSkinsCurrencyGeneratorTimer();
    }
    Send(MessageType::Model_SkinsCurrencyGenerator_SkinsCurrencyStoredStateChanged, {}, &User());
}

bool SkinsGeneratorRules::AddSkinsYield(SkinsType type, int hours) {
    const CurrencyPriceModel cap = GetMaxCurrencyGeneratedByType(type);
    CurrencyPriceModel& stored = Model().SkinTypesStoredCurrency()[type];
    // The whole yield is added first and cut back afterwards: 95 stored plus 3 hours at 10 makes
    // 125, which a cap of 100 reduces to 100.
    stored = stored + GetCurrencyCountEachGenerator(type) * hours;
    if (type == SkinsType::Zeveradu) {
        Log::Info("Energy have gens in skins generator:{}", ToJsonText(stored));
    }
    bool full = false;
    for (const CurrencyType currency : GENERATED_CURRENCIES) {
        if (stored[currency] >= cap[currency]) {
            stored.Set(currency, cap[currency]);
            // Only a cap above 0 counts, or a currency that the generator cannot hold would report
            // it full at once.
            full = full || cap[currency] > 0;
        }
    }
    return full;
}

} // namespace Tavrelo::Game
