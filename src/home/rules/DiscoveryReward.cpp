/*
 * Pays for a newly found kind of plant: experience first, then the reward for any level this
 * gains, both described in the Params returned.
 */
#include "home/rules/DiscoveryReward.h"

#include "app/rules/AppContext.h"
#include "state/rules/PlantConfig.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

Params DiscoveryReward::Grant(const std::string& plantConfigId) {
    const PlantConfig& kind = *AppContext::Instance().GetPlantConfigForConfigId(plantConfigId, false);
    // Has to be read before the experience is added, or a gain could not be seen.
    const int oldLevel = Player().GetUserModel().UserLevel();
    Player().AddActiveExp(AppContext::GetExpForAction(UserActionType::DiscoverNewPlant, kind.UnlockPrice()),
                          ExpFromType::UnlockPlant);
    const int newLevel = Player().GetUserModel().UserLevel();

    Params params{{"PlantConfigId", plantConfigId},
                  {"CollectType", CollectPopupType::UnlockPlant},
                  {"IsLevelUp", newLevel != oldLevel}};
    if (newLevel != oldLevel) {
        // Both levels are passed, so a jump from 4 to 6 is settled by one reward. "RewardPrices"
        // and "Level" exist only in this case, so look at "IsLevelUp" first.
        const CurrencyPriceModel reward = AppContext::GetLevelUpReward(oldLevel, newLevel);
        Player().EarnCurrency(reward);
        params.Add("RewardPrices", reward);
        params.Add("Level", newLevel);
    }
    return params;
}

} // namespace Tavrelo::Game
