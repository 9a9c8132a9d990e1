/*
 * Keeps the rules for collecting super plants from chips. CollectVariationChips adds chips to the
 * world's stored plant, turns them into levels, sets the badges and returns a description of each
 * level gained; plants that are now complete wait in m_collectedSuperPlants until
 * CheckAndOpenSuperplantsCollectionPopup takes them. ExchangeVersatileChips runs that whole path
 * for one chip, paid for with versatile chips, and RunOpenAlertPage shows the levels gained. The
 * remaining methods answer questions from the worlds, the warehouse and the chip counts.
 */
#include "collection/rules/VariationRules.h"

#include "app/rules/AppContext.h"
#include "collection/rules/SuperplantPopupSequence.h"
#include "collection/rules/VariationRates.h"
#include "collection/rules/WarehouseModel.h"
#include "engine/core/Math.h"
#include "engine/scene/Scheduler.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "nursery/rules/PackagestoreSeedspieceDatabase.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "ui/alerts/TinyTipsPage.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

constexpr float EXP_FOR_WINNING = 20;
constexpr float EXP_SHARE_OF_FURTHER_LEVELS = 0.4f;

struct LevelTexts {
    CurrencyType currency;
    std::string rate;
    std::string storage;
};

// The rate must have an enabled currency, as at(0) throws on an empty list.
LevelTexts DescribeCollectLevel(const PlantConfig& kind, int collectLevel) {
    const CurrencyRate rate = VariationRates::GetVariationCurrencyRate(kind, collectLevel, kind.WorldLevel);
    const CurrencyType currency = rate.enabledCurrencyTypes().at(0);
    return {currency, VariationRates::GetVariationCurrencyRateFriendlyString(rate, currency),
            kind.GetMaxCurrencyLimit(rate[currency]).ToString()};
}

// Describes the step from fromLevel to the level after it; winning the plant is the step from 0 to
// 1. The currency is taken from the lower level and stands for both.
SuperplantUpgradeModel DescribeUpgrade(const PlantConfig& kind, int fromLevel) {
    const LevelTexts origin = DescribeCollectLevel(kind, fromLevel);
    const LevelTexts target = DescribeCollectLevel(kind, fromLevel + 1);
    return {.plantConfigID = kind.ConfigId,
            .plantName = kind.Name(),
            .rateLevel = kind.Level,
            .variationLevel = fromLevel + 1,
            .rateType = origin.currency,
            .originGenRate = origin.rate,
            .originStorage = origin.storage,
            .targetGenRate = target.rate,
            .targetStorage = target.storage,
            .plantImageModel =
                kind.GetPlantImageViewModel(PlantModel::MAX_GROWTH_STAGE, EnumPlantEmotionType::Smile)};
}

// The plant is stored under its Order, and its id goes into a second map under the same key; the
// two entries must be kept in step. A new plant starts fully grown, as it is made from chips and
// not raised from a seed.
PlantPtr FindOrAddVariationPlant(WorldModel& world, const PlantConfig& kind) {
    PlantPtr plant = world.GetVariationPlant(kind.Order);
    if (!plant) {
        plant = std::make_shared<PlantModel>(kind.ConfigId);
        plant->isVariationPlant = true;
        plant->GrowthStage = PlantModel::MAX_GROWTH_STAGE;
        world.VariationPlants[kind.Order] = plant;
        world.VariationPlantIds[kind.Order] = plant->Id;
    }
    return plant;
}

} // namespace

// One call can gain several levels. If the next two levels need 10 and 20 chips, 35 chips raise
// the plant twice and the last 5 stay with it towards the level after.
std::vector<SuperplantUpgradeModel>
VariationRules::CollectVariationChips(WorldModel& world, const PlantConfig& plantConfig, int chipsCount) {
    const PlantPtr plant = FindOrAddVariationPlant(world, plantConfig);
    plant->variationChipsCollectedCount += chipsCount;
    std::vector<SuperplantUpgradeModel> upgrades;
    // The test for a complete plant comes first, so one at its top level is not raised further.
    while (!plant->IsVariationChipsFullyCollected() &&
           plant->GetRemainNeedCollectVariationChipsCount() == 0) {
        upgrades.push_back(RaiseCollectLevel(*plant));
    }

    if (plant->IsVariationChipsFullyCollected()) {
        m_collectedSuperPlants.push_back(plant->GetPlantConfig());
    }
    // The world's rates depend on the collect levels, so they are updated once after the last
    // raise, and not at all when no level was gained.
    if (!upgrades.empty()) {
        AppContext::Instance().GetPlantConfigDatabase().UpdatePlantConfigsCurrencyRateInWorld(world.Id);
    }
    // The badge may still be set from an earlier level, so this can be sent when the present chips
    // gained none.
    if (Model().ShowBadge_SuperDishTab) {
        Send(MessageType::View_Dish_UpdateTabbedage);
    }
    Send(MessageType::Model_CollectVariationChips);
    return upgrades;
}

// fromLevel is the level before the raise. The chips needed, the experience and the description
// all go by it, so it is kept while the plant itself moves on. Chips beyond the need are not lost.
SuperplantUpgradeModel VariationRules::RaiseCollectLevel(PlantModel& plant) {
    const PlantConfig& kind = *plant.GetPlantConfig();
    const int fromLevel = plant.variationCollectLevel++;
    plant.variationChipsCollectedCount -=
        PlantConfigDatabase::GetVariationPlantNeededChipsCount(kind.Order, fromLevel, kind.WorldLevel);
    plant.showNEW = true;
    // The first level wins the plant and sets the check mark on the dish icon; further levels set
    // the NEW mark.
    if (fromLevel == 0) {
        Model().showCHECKOnDishIcon = true;
    } else {
        Model().showNEWOnDishIcon = true;
    }
    Model().ShowBadge_SuperDishTab = true;
    User().AddActiveExp(GetExpRewardForVariationPlant(kind.WorldLevel, fromLevel));
    return DescribeUpgrade(kind, fromLevel);
}

// The level is the one before the raise, so 0 is the win. In a world of level 3 a win gives 20 *
// 27 = 540, and a further level 0.4 of that, 216.
int VariationRules::GetExpRewardForVariationPlant(int worldLevel, int variationLevel) {
    const float winning = EXP_FOR_WINNING * static_cast<float>(worldLevel * worldLevel * worldLevel);
    return RoundToInt(variationLevel <= 0 ? winning : EXP_SHARE_OF_FURTHER_LEVELS * winning);
}

// Here collected means complete and not merely won. An unknown id, or a world that the player does
// not have, gives false.
bool VariationRules::HasCollectedThisSuperPlant(const std::string& plantConfigId) const {
    const PlantConfig* kind = AppContext::Instance().GetPlantConfigForConfigId(plantConfigId);
    const WorldPtr world = kind ? User().GetWorldModelForId(kind->WorldId) : nullptr;
    return world && IsVariationChipsFullyCollected(*kind, *world);
}

int VariationRules::GetAllVariationCollectCount() const {
    int count = 0;
    for (const WorldPtr& world : Model().Worlds()) {
        count += world->GetVariationPlantCollectedCountInThisWorld();
    }
    return count;
}

bool VariationRules::IsVariationClipsCollectedBefore(const PlantConfig& plantConfig,
                                                     const WorldModel& world) const {
    const PlantPtr plant = world.GetVariationPlant(plantConfig.Order);
    // The level is tested too, because a raise can use up the chips and leave a count of 0.
    return plant && (plant->variationChipsCollectedCount > 0 || plant->variationCollectLevel != 0);
}

bool VariationRules::IsVariationChipsFullyCollected(const PlantConfig& plantConfig,
                                                    const WorldModel& world) const {
    return world.IsVariationPlanstCollectedInThisWorld(plantConfig.Order);
}

// Without a stored plant the full total is still to be collected. Otherwise the loose chips count
// against what is needed from the present level to the top: 50 needed with 12 in hand leaves 38.
// The floor of 0 covers chips beyond the last level.
int VariationRules::GetVariationChipsRemainCollectedCount(const PlantConfig& plantConfig,
                                                          const WorldModel& world) const {
    const PlantPtr plant = world.GetVariationPlant(plantConfig.Order);
    if (!plant) {
        return PlantConfigDatabase::GetVariationPlantNeededTotalChipsCount(plantConfig.Order,
                                                                           plantConfig.WorldLevel);
    }
    const int needed = PlantConfigDatabase::GetVariationPlantNeededToMaxChipsCount(
        plantConfig.Order, plant->variationCollectLevel, plantConfig.WorldLevel);
    return std::max(needed - plant->variationChipsCollectedCount, 0);
}

bool VariationRules::HasPlantedThisVariationPlant(const PlantModel& plant) const {
    const auto standsIn = [&](const WorldPtr& world) {
        return HasPlantedThisVariationPlantInWorld(plant.ConfigId, *world);
    };
    // In the warehouse the id alone is not enough; the entry must also be marked as a variation
    // plant.
    const auto isThisPlant = [&](const PlantPtr& stored) {
        return stored->isVariationPlant && stored->ConfigId == plant.ConfigId;
    };
    return std::ranges::any_of(Model().Worlds(), standsIn) ||
           std::ranges::any_of(Model().GetWarehouseModel().Plants, isThisPlant);
}

bool VariationRules::HasPlantedThisVariationPlantInWorld(const std::string& plantConfigId,
                                                         const WorldModel& world) const {
    return std::ranges::any_of(world.PlantedVariationPlants,
                               [&](const auto& entry) { return entry.second->ConfigId == plantConfigId; });
}

CustomDouble VariationRules::GetVersatileChipsCount(PlantCellSlotBaseStyle type) const {
    return Model().VersatileChips()[type].OnHand();
}

bool VariationRules::AffordToSpendVersatileChips(PlantCellSlotBaseStyle type, CustomDouble count) const {
    return GetVersatileChipsCount(type) >= count;
}

void VariationRules::EearnVersatileChips(PlantCellSlotBaseStyle type, CustomDouble count) {
    Model().VersatileChips()[type].earned += count;
}

// Spending adds to a total of its own and leaves the earned one as it was. The balance is not
// checked here, so callers ask AffordToSpendVersatileChips first.
void VariationRules::SpendVersatileChips(PlantCellSlotBaseStyle type, CustomDouble count) {
    Model().VersatileChips()[type].spend += count;
}

// Any style other than rare and epic is charged the common price.
int VariationRules::GetVersatileChipsCost(PlantCellSlotBaseStyle type) {
    switch (type) {
    case PlantCellSlotBaseStyle::Variation_Rare:
        return PackagestoreSeedspieceDatabase::VERSATILE_TO_RARE;
    case PlantCellSlotBaseStyle::Variation_Epic:
        return PackagestoreSeedspieceDatabase::VERSATILE_TO_EPIC;
    default:
        return PackagestoreSeedspieceDatabase::VERSATILE_TO_COMMON;
    }
}

// Trades versatile chips for one chip of this plant. The complete plant, the short balance and the
// missing world are ruled out before anything is spent, and in those cases the callback is not
// called.
void VariationRules::ExchangeVersatileChips(PlantCellSlotBaseStyle type, const PlantModel& plant,
                                            const std::function<void()>& callback) {
    const PlantConfig& kind = *plant.GetPlantConfig();
    const int cost = GetVersatileChipsCost(type);
    if (HasCollectedThisSuperPlant(plant.ConfigId)) {
        TinyTipsPage::OpenWithTips(Tr("dish.plantstore.versatile.fullcollected"));
        return;
    }
    if (!AffordToSpendVersatileChips(type, cost)) {
        TinyTipsPage::OpenWithTips(Tr("dish.plantstore.versatile.notenough"));
        return;
    }
    const WorldPtr world = User().GetWorldModelForId(kind.WorldId);
    if (!world) {
        return;
    }

    SpendVersatileChips(type, cost);
    const std::vector<SuperplantUpgradeModel> upgrades = CollectVariationChips(*world, kind, 1);
    // This must follow the collecting, which is what fills the list of complete plants. Passing
    // true leaves out the message that refreshes the package store.
    CheckAndOpenSuperplantsCollectionPopup(true);
    if (upgrades.empty()) {
        TinyTipsPage::OpenWithTips(Tr("dish.plantstore.versatile.succeessful"));
    } else {
        Send(MessageType::View_DishVariationChoose_HideTips);
        // The popups run on as a routine, so the callback below does not wait for them to close.
        RunOpenAlertPage(upgrades);
    }
    if (callback) {
        callback();
    }
}

// Returns whether plants have become complete since the last call. The list is emptied as it is
// taken, so a repeated call finds nothing and sends no messages.
bool VariationRules::CheckAndOpenSuperplantsCollectionPopup(bool isVariationTab) {
    if (m_collectedSuperPlants.empty()) {
        return false;
    }
    // The store's cells need not exist, so its pieces are brought up to date here on either road.
    for (const PlantConfig* kind : std::exchange(m_collectedSuperPlants, {})) {
        User().RefreshPiecesOfPlant(kind->ConfigId);
    }
    if (!isVariationTab) {
        Send(MessageType::View_PacgageStore_RefreshPiecesBuyableState);
    }
    Send(MessageType::View_Tutorial_OnContinuation, {{"Tag", "Seedpack"}});
    return true;
}

// OpenProgress shows the models in the order given, so they go through Arrange first to put each
// win before its further levels.
void VariationRules::RunOpenAlertPage(const std::vector<SuperplantUpgradeModel>& models) {
    Scheduler::Start(&Player(),
                     SuperplantPopupSequence::OpenProgress(SuperplantPopupSequence::Arrange(models)));
}

} // namespace Tavrelo::Game
