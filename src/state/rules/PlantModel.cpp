/*
 * Answers questions about one plant from its own fields and the configuration of its kind. Answers
 * that need the kind go through Kind(), which throws when there is none, while GetPlantConfig
 * returns null for callers that can do without. Growth seconds count from the start of the current
 * stage, not from planting, so the time left and the ruby price concern one stage.
 * GetReachedStageWithTotalSeconds works out where such seconds lead but leaves it to the caller to
 * store the new stage.
 */
#include "state/rules/PlantModel.h"

#include "app/rules/AppContext.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "state/rules/PlantFormulas.h"
#include "worlds/rules/WorldConfig.h"

#include <stdexcept>

namespace Tavrelo::Game {
namespace {

// Default construction leaves ConfigId empty, and that is what makes this plant count as null.
struct SharedPlaceholder {
    PlantPtr plant = std::make_shared<PlantModel>();
};

int RubiesToSkip(int seconds) {
    // Even a wait of zero or less costs one ruby; SynthesisRemainSeconds can go below zero for an
    // overdue merge.
    return std::max(AppContext::GetNeededRubyForTime(seconds), 1);
}

} // namespace

PlantModel::PlantModel(std::string configId) {
    SetConfigId(std::move(configId));
}

const FieldTable<PlantModel>& PlantModel::Fields() {
    // Built at the first call and shared afterwards. A new member of the struct needs a row here
    // before code that goes through the table can see it.
    static const FieldTable<PlantModel> fields{
        {"Id", &PlantModel::Id},
        {"ConfigId", &PlantModel::ConfigId},
        {"PlantedWorldId", &PlantModel::PlantedWorldId, FieldMark::NoneWhenEmpty},
        {"State", &PlantModel::State},
        {"EmotionType", &PlantModel::EmotionType},
        {"StoredCurrency", &PlantModel::StoredCurrency},
        {"StoredActivedSeconds", &PlantModel::StoredActivedSeconds},
        {"GenerateCurrencyCheckPointTime", &PlantModel::GenerateCurrencyCheckPointTime},
        {"GrowthStage", &PlantModel::GrowthStage},
        {"ActiveSecondsDict", &PlantModel::ActiveSecondsDict},
        {"CheckPointTime", &PlantModel::CheckPointTime},
        {"SynthesisNeedSeconds", &PlantModel::SynthesisNeedSeconds},
        {"SynthesisSourcePlantConfigId1", &PlantModel::SynthesisSourcePlantConfigId1,
         FieldMark::NoneWhenEmpty},
        {"SynthesisSourcePlantConfigId2", &PlantModel::SynthesisSourcePlantConfigId2,
         FieldMark::NoneWhenEmpty},
        {"isVariationPlant", &PlantModel::isVariationPlant},
        {"variationChipsCollectedCount", &PlantModel::variationChipsCollectedCount},
        {"variationCollectLevel", &PlantModel::variationCollectLevel},
        {"showNEW", &PlantModel::showNEW},
    };
    return fields;
}

const PlantPtr& PlantModel::NullPlantModel() {
    return Static<SharedPlaceholder>().plant;
}

bool PlantModel::IsNullPlantModel(const PlantPtr& plant) {
    return !plant || plant->IsNullPlantModel();
}

// Only a model made without any kind keeps the placeholder's id: even an empty kind is given one of its
// own, and the full save puts the placeholder's id back on it.
void PlantModel::SetConfigId(std::string configId) {
    ConfigId = std::move(configId);
    SetIdWithGUID();
}

void PlantModel::SetIdWithGUID() {
    Id = Random::Shared().NewGuid();
}

const PlantConfig* PlantModel::GetPlantConfig() const {
    // The variation flag takes part in the lookup, so changing it can change the configuration
    // even though ConfigId stays the same.
    return AppContext::Instance().GetPlantConfigForConfigId(ConfigId, isVariationPlant);
}

const PlantConfig& PlantModel::Kind() const {
    // The placeholder is not the only case that throws: so does a plant whose ConfigId and
    // variation flag find no configuration.
    const PlantConfig* kind = GetPlantConfig();
    if (!kind) {
        throw std::logic_error(fmt::format("Plant {} is of the unknown kind \"{}\"", Id, ConfigId));
    }
    return *kind;
}

double PlantModel::ActiveSeconds(PlantTimerType timer) const {
    return ActiveSecondsDict.ValueOr(timer);
}

void PlantModel::ResetActiveSeconds() {
    ActiveSecondsDict[PlantTimerType::Growth] = 0;
    ActiveSecondsDict[PlantTimerType::Synthesis] = 0;
}

bool PlantModel::IsGrowable() const {
    const PlantConfig* kind = GetPlantConfig();
    // A plant grows only in the world its kind belongs to, so one taken to another world pauses.
    // The null test comes first, which lets the growth tick ask about a plant without a kind and
    // get false instead of an exception.
    return kind && !isVariationPlant && !IsFullGrowth() && PlantedWorldId == kind->WorldId;
}

int PlantModel::GrowthNextNeedSeconds() const {
    return AppContext::GetPlantGrowthNeedSeconds(Kind(), GrowthStage, GrowthStage + 1);
}

int PlantModel::GrowthNextRemainSeconds() const {
    // The fraction is cut off, so with 0.4 seconds to go this already says 0 although the stage
    // has not been reached.
    return std::max(TruncateTo(GrowthNextNeedSeconds() - ActiveSeconds(PlantTimerType::Growth)), 0);
}

int PlantModel::RubyNeededForGrowthBoost() const {
    return RubiesToSkip(GrowthNextRemainSeconds());
}

int PlantModel::SynthesisElapsedSeconds() const {
    return TruncateTo(ActiveSeconds(PlantTimerType::Synthesis));
}

int PlantModel::SynthesisRemainSeconds() const {
    // Not held at zero: with 300 seconds needed and 310 credited the answer is -10.
    return SynthesisNeedSeconds - SynthesisElapsedSeconds();
}

int PlantModel::RubyNeededForSynthesisBoost() const {
    return RubiesToSkip(SynthesisRemainSeconds());
}

// Spends the seconds stage by stage until they no longer cover the next one or stage 2 is reached.
// If the step from 1 to 2 needs 60 seconds, a total of 75 gives stage 2 with 15 left, and a total
// of 40 gives stage 1 with all 40 left. The total is taken by value, so a caller may pass the same
// variable for both arguments.
int PlantModel::GetReachedStageWithTotalSeconds(double totalSeconds, double& remainSeconds) const {
    // Stage 3 is not reached by time; a plant already there keeps its stage and has no seconds
    // left over.
    if (GrowthStage >= MAX_GROWTH_STAGE) {
        remainSeconds = 0;
        return GrowthStage;
    }
    remainSeconds = totalSeconds;
    int stage = GrowthStage;
    for (; stage < MAX_GROWTH_STAGE_FOR_GROWN_UP; ++stage) {
        const int needed = AppContext::GetPlantGrowthNeedSeconds(Kind(), stage, stage + 1);
        if (remainSeconds < needed) {
            break;
        }
        remainSeconds -= needed;
    }
    return stage;
}

int PlantModel::GetTotalNeededSecondsGrowthMaxFromCurrentStage() const {
    int seconds = 0;
    for (int stage = GrowthStage; stage < MAX_GROWTH_STAGE; ++stage) {
        seconds += AppContext::GetPlantGrowthNeedSeconds(Kind(), stage, stage + 1);
    }
    return seconds;
}

const CurrencyRate& PlantModel::CurrentCurrencyRate() const {
    return Kind().CurrentCurrencyRate;
}

bool PlantModel::IsFullyStoredCurrency() const {
    // Full is a matter of producing time, not of the amount stored.
    return StoredActivedSeconds >= Kind().MaxStoredActiveSeconds;
}

bool PlantModel::HasStoredCurrency() const {
    // Less than one whole unit of every currency counts as nothing stored, however long the plant
    // has produced.
    return StoredActivedSeconds > 0 && StoredCurrency.HasAnyCurrencyGreaterOrEqualTo(1);
}

PlantStoredCurrencyState PlantModel::GetStoredCurrencyState() const {
    if (!HasStoredCurrency()) {
        return PlantStoredCurrencyState::Empty;
    }
    // Tested before the world's minimum, so a full plant gets its bubble even when the amount is
    // below that minimum.
    if (IsFullyStoredCurrency()) {
        return PlantStoredCurrencyState::HasCurrency_Fully;
    }
    const WorldConfig* world = AppContext::Instance().GetWorldConfigByID(PlantedWorldId);
    if (!world) {
        return PlantStoredCurrencyState::Empty;
    }
    // Only the first enabled currency is measured against the minimum; others stored beside it do
    // not count here.
    const CurrencyType currency = StoredCurrency.enabledCurrencyTypes().front();
    return StoredCurrency[currency] >= world->MinStoredCurrencyQuantityToShowBubble.at(currency)
               ? PlantStoredCurrencyState::HasCurrency_NeedShowBubble
               : PlantStoredCurrencyState::HasCurrency_NoNeedShowBubble;
}

bool PlantModel::NeedShowCollectBubble() const {
    const PlantStoredCurrencyState state = GetStoredCurrencyState();
    return state == PlantStoredCurrencyState::HasCurrency_NeedShowBubble ||
           state == PlantStoredCurrencyState::HasCurrency_Fully;
}

bool PlantModel::IsVariationChipsFullyCollected() const {
    const PlantConfig& kind = Kind();
    return variationCollectLevel >=
           PlantFormulas::GetVariationPlantMaxCollectLevel(kind.Order, kind.WorldLevel);
}

int PlantModel::GetRemainNeedCollectVariationChipsCount() const {
    const PlantConfig& kind = Kind();
    const int needed =
        PlantFormulas::GetVariationPlantNeededChipsCount(kind.Order, variationCollectLevel, kind.WorldLevel);
    // Chips beyond the need give 0: with 10 needed and 12 collected, nothing remains.
    return std::max(needed - variationChipsCollectedCount, 0);
}

PlantImageViewModel PlantModel::GetPlantImageViewModel() const {
    // A variation plant is drawn at stage 3 whatever its GrowthStage says.
    return Kind().GetPlantImageViewModel(isVariationPlant ? MAX_GROWTH_STAGE : GrowthStage, EmotionType);
}

PlantCellSlotBaseStyle PlantModel::GetSlotBaseStyle() const {
    // Has to come first: the placeholder's stage of 1 would otherwise pass for a normal plant.
    if (IsNullPlantModel()) {
        return PlantCellSlotBaseStyle::None;
    }
    if (isVariationPlant) {
        return PlantConfig::GetCellSlotBaseStyleByLevel(Kind().Level);
    }
    return IsFullGrowth() ? PlantCellSlotBaseStyle::Golden : PlantCellSlotBaseStyle::Normal;
}

std::string PlantModel::ImageName() const {
    // All merging plants share one picture, so the kind already drawn for the result does not
    // show.
    if (State == EnumPlantState::Synthesising) {
        return "bg_compound";
    }
    switch (EmotionType) {
    case EnumPlantEmotionType::Happy:
        // A ConfigId of "rose" at stage 2 gives "rose_st2_drag".
        return fmt::format("{}_st{}_drag", ConfigId, GrowthStage);
    case EnumPlantEmotionType::Surprise:
        return fmt::format("{}_st{}_hit", ConfigId, GrowthStage);
    default:
        return NormalImageName();
    }
}

std::string PlantModel::NormalImageName() const {
    return fmt::format("{}_st{}_normal", ConfigId, GrowthStage);
}

} // namespace Tavrelo::Game
