#pragma once

#include "state/rules/CurrencyPriceModel.h"
#include "state/rules/UserContextPart.h"

#include <vector>

namespace Tavrelo::Game {

struct CommonItemViewModel;
struct GetRewardsModel;

// Spending and earning: the only way in which the player's currencies change. Nothing here refuses an amount
// or saves, so callers test AffordSpendCurrency first, and the change is stored by the next full save.
class CurrencyRules : public UserContextPart {
public:
    CustomDouble GetPossessedCurrency(CurrencyType type) const;
    bool AffordSpendCurrency(const CurrencyPriceModel& price) const;
    bool AffordSpendCurrency(CurrencyType type, CustomDouble amount) const;
    // Possessed minus needed, a negative amount, for each currency that is short.
    CurrencyPriceModel GetMissingPrice(const CurrencyPriceModel& neededPrice) const;

    void SpendCurrency(CurrencyPriceModel price);
    void SpendCurrency(CurrencyType type, CustomDouble amount);
    // Pays for the missing part in rubies, unless free, and empties the currencies that were short.
    void ExchangeMissingPriceToRubyThenSpendCurrency(CurrencyPriceModel missingPrice,
                                                     CurrencyPriceModel neededPrice, bool isFree);

    void EarnCurrency(CurrencyPriceModel price);
    void EarnCurrency(CurrencyType type, CustomDouble amount);
    // What is granted is also added to `granted`, when given.
    void EarnRewards(const std::vector<CommonItemViewModel>& items, GetRewardsModel* granted = nullptr);
    void EarnReward(const CommonItemViewModel& item, GetRewardsModel* granted = nullptr);

    // Reward tables give energy in rubies' worth, which grows with the number of worlds.
    CustomDouble GetEnergyValue(CustomDouble amount) const;
    CustomDouble GetRewardValue(const CommonItemViewModel& item) const;

    // Single-currency earnings since this player context was made; spending is not counted.
    int EarnCurrencyCount() const { return m_earnCurrencyCount; }

private:
    void EarnRandomSeedBag(GetRewardsModel* granted);

    int m_earnCurrencyCount = 0;
};

} // namespace Tavrelo::Game
