#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/FieldsFwd.h"
#include "engine/core/OrderedMap.h"
#include "state/rules/PlantConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavrelo::Game {

// One plant of the player: in a world, in the warehouse, or still merging. It only answers questions
// about itself; the rules that change it belong to the player context and the plant controllers.
struct PlantModel {
    using PlantTimerType = Game::PlantTimerType;

    static constexpr const char* PLANT_ID_NullPlantModel = "P_NULL";
    static constexpr int MAX_GROWTH_STAGE = 3;
    static constexpr int MAX_GROWTH_STAGE_FOR_GROWN_UP = 2;

    std::string Id = PLANT_ID_NullPlantModel;
    std::string ConfigId;
    // Empty in the warehouse.
    std::string PlantedWorldId;
    EnumPlantState State = EnumPlantState::Normal;
    EnumPlantEmotionType EmotionType = EnumPlantEmotionType::Smile;

    // Produced and not yet collected.
    CurrencyPriceModel StoredCurrency;
    double StoredActivedSeconds = 0;
    DateTime GenerateCurrencyCheckPointTime;

    int GrowthStage = 1;
    OrderedMap<PlantTimerType, double> ActiveSecondsDict{{PlantTimerType::Growth, 0.0},
                                                         {PlantTimerType::Synthesis, 0.0}};
    DateTime CheckPointTime;

    int SynthesisNeedSeconds = 0;
    std::string SynthesisSourcePlantConfigId1;
    std::string SynthesisSourcePlantConfigId2;

    bool isVariationPlant = false;
    int variationChipsCollectedCount = 0;
    int variationCollectLevel = 0;
    bool showNEW = false;

    PlantModel() = default;
    explicit PlantModel(std::string configId);

    static const FieldTable<PlantModel>& Fields();

    // The shared placeholder of an empty position. A loaded record may hold copies of it, so test for it
    // with IsNullPlantModel, never by address.
    static const std::shared_ptr<PlantModel>& NullPlantModel();
    static bool IsNullPlantModel(const std::shared_ptr<PlantModel>& plant);
    bool IsNullPlantModel() const { return ConfigId.empty(); }

    // Identity. Giving the plant a kind also gives it a new id.
    void SetConfigId(std::string configId);
    void SetIdWithGUID();
    void SetId(std::string id) { Id = std::move(id); }
    // Null for the placeholder.
    const PlantConfig* GetPlantConfig() const;

    // Growth and merging
    double ActiveSeconds(PlantTimerType timer) const;
    void ResetActiveSeconds();
    bool IsFullGrowth() const { return GrowthStage >= MAX_GROWTH_STAGE_FOR_GROWN_UP; }
    bool IsGrowable() const;
    int GrowthNextNeedSeconds() const;
    int GrowthNextRemainSeconds() const;
    int RubyNeededForGrowthBoost() const;
    int SynthesisElapsedSeconds() const;
    int SynthesisRemainSeconds() const;
    int RubyNeededForSynthesisBoost() const;
    int GetReachedStageWithTotalSeconds(double totalSeconds, double& remainSeconds) const;
    int GetTotalNeededSecondsGrowthMaxFromCurrentStage() const;

    // Stored currency
    const CurrencyRate& CurrentCurrencyRate() const;
    bool IsFullyStoredCurrency() const;
    bool HasStoredCurrency() const;
    PlantStoredCurrencyState GetStoredCurrencyState() const;
    bool NeedShowCollectBubble() const;

    // Variation plants
    bool IsVariationChipsFullyCollected() const;
    int GetRemainNeedCollectVariationChipsCount() const;

    // Pictures
    PlantImageViewModel GetPlantImageViewModel() const;
    PlantCellSlotBaseStyle GetSlotBaseStyle() const;
    std::string ImageName() const;
    std::string NormalImageName() const;

private:
    // For questions that make no sense without a kind: throws for the placeholder.
    const PlantConfig& Kind() const;
};

using PlantPtr = std::shared_ptr<PlantModel>;
using PlantList = std::vector<PlantPtr>;

} // namespace Tavrelo::Game
