#pragma once

#include "collection/rules/SuperplantUpgradeModel.h"
#include "state/rules/PlantModel.h"
#include "state/rules/UserContextPart.h"

#include <functional>
#include <string>
#include <vector>

namespace Tavrelo::Game {

struct WorldModel;

// Super plants: the chips that win and raise them, and the versatile chips that buy those. A config passed
// here is the variation config. The next full save stores the changes.
class VariationRules : public UserContextPart {
public:
    // Answers one record for each collect level reached.
    std::vector<SuperplantUpgradeModel> CollectVariationChips(WorldModel& world,
                                                              const PlantConfig& plantConfig, int chipsCount);
    // For leaving the given collect level.
    static int GetExpRewardForVariationPlant(int worldLevel, int variationLevel);

    // Progress
    bool HasCollectedThisSuperPlant(const std::string& plantConfigId) const;
    int GetAllVariationCollectCount() const;
    bool IsVariationClipsCollectedBefore(const PlantConfig& plantConfig, const WorldModel& world) const;
    bool IsVariationChipsFullyCollected(const PlantConfig& plantConfig, const WorldModel& world) const;
    int GetVariationChipsRemainCollectedCount(const PlantConfig& plantConfig, const WorldModel& world) const;

    // A super plant in the warehouse counts as planted.
    bool HasPlantedThisVariationPlant(const PlantModel& plant) const;
    bool HasPlantedThisVariationPlantInWorld(const std::string& plantConfigId, const WorldModel& world) const;

    // Versatile chips
    CustomDouble GetVersatileChipsCount(PlantCellSlotBaseStyle type) const;
    bool AffordToSpendVersatileChips(PlantCellSlotBaseStyle type, CustomDouble count) const;
    void EearnVersatileChips(PlantCellSlotBaseStyle type, CustomDouble count);
    void SpendVersatileChips(PlantCellSlotBaseStyle type, CustomDouble count);
    // The versatile chips of the kind that one chip of a super plant costs.
    static int GetVersatileChipsCost(PlantCellSlotBaseStyle type);
    // Buys one chip of the plant. The callback runs only if that happened.
    void ExchangeVersatileChips(PlantCellSlotBaseStyle type, const PlantModel& plant,
                                const std::function<void()>& callback = {});

    // After chips were collected. The list holds the plants found complete since the last check, and the
    // check answers whether there were any.
    std::vector<const PlantConfig*>& CollectedSuperPlants() { return m_collectedSuperPlants; }
    bool CheckAndOpenSuperplantsCollectionPopup(bool isVariationTab);
    // Shows the levels reached, one page after another: each plant won, then its further levels.
    static void RunOpenAlertPage(const std::vector<SuperplantUpgradeModel>& models);

private:
    SuperplantUpgradeModel RaiseCollectLevel(PlantModel& plant);

    std::vector<const PlantConfig*> m_collectedSuperPlants;
};

} // namespace Tavrelo::Game
