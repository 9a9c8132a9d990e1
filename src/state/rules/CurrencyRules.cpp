/*
 * Changes the purse by raising the Earned or Spent total of a currency, and then sends a message
 * that it changed. Prices are split into single-currency calls, so the flag for spent energy, the
 * count of earnings and the messages are handled in one place each. To buy with too little, a
 * caller takes GetMissingPrice and passes its result on to the exchange, which covers the gap in
 * rubies. Rewards are sorted by item type and end in the same earning calls, in versatile chips or
 * in an opened seed bag.
 */
#include "state/rules/CurrencyRules.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "events/rules/PassRewardConfigDatabase.h"
#include "framework/MessageCenter.h"
#include "state/rules/CommonItemViewModel.h"
#include "state/rules/GetRewardsModel.h"
#include "state/rules/Player.h"
#include "worlds/rules/SeedBagIngrediantConfigDatabase.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

#include <algorithm>
#include <cmath>

namespace Tavrelo::Game {

// Although this is const, asking for a currency that the player never had adds an empty entry to
// the purse.
CustomDouble CurrencyRules::GetPossessedCurrency(CurrencyType type) const {
    return Model().currencyProperty()[type].Possessed();
}

// Each listed currency is tested on its own, and a price that lists none can be afforded.
bool CurrencyRules::AffordSpendCurrency(const CurrencyPriceModel& price) const {
    return std::ranges::all_of(price.enabledCurrencyTypes(),
                               [&](CurrencyType type) { return AffordSpendCurrency(type, price[type]); });
}

bool CurrencyRules::AffordSpendCurrency(CurrencyType type, CustomDouble amount) const {
    return GetPossessedCurrency(type) >= amount;
}

CurrencyPriceModel CurrencyRules::GetMissingPrice(const CurrencyPriceModel& neededPrice) const {
    CurrencyPriceModel missing;
    for (const CurrencyType type : neededPrice.enabledCurrencyTypes()) {
        if (!AffordSpendCurrency(type, neededPrice[type])) {
            // Needing 100 with 30 in the purse is listed as -70. Currencies that suffice are left
            // out, so an affordable price gives an empty result.
            missing.Set(type, GetPossessedCurrency(type) - neededPrice[type]);
        }
    }
    return missing;
}

void CurrencyRules::SpendCurrency(CurrencyPriceModel price) {
    for (const CurrencyType type : price.enabledCurrencyTypes()) {
        SpendCurrency(type, price[type]);
    }
}

void CurrencyRules::SpendCurrency(CurrencyType type, CustomDouble amount) {
    UserModel& record = Model();
    CurrencyQuantity& quantity = record.currencyProperty()[type];
    // Spending all that there is leaves nothing, not the rounding error of a subtraction below zero.
    quantity.Spent =
        amount == quantity.Possessed() ? static_cast<double>(quantity.Earned) : quantity.Spent + amount;
    // This runs after Spent has changed, so it sees the balance that this spending leaves. The
    // flag is only ever raised here, and running out before the main tutorial is finished does not
    // count.
    if (type == CurrencyType::Energy && GetPossessedCurrency(type) <= 0 &&
        record.HasTutorialFinished(TutorialPageMode::Main)) {
        record.hasSpendAllEnergy = true;
    }
    // Sent last, so that a receiver that reads the purse finds the new balance.
    Send(MessageType::Model_CurrencyChanged, {{"CurrencyType", type}, {"SpendCount", amount}});
}

// missingPrice must have the form that GetMissingPrice gives, with negative amounts for what is
// short. Needing 100 energy and 5 purple gems with 30 and 8 in the purse, the player pays rubies
// for the missing 70 energy, then spends the 30 energy and 5 gems.
void CurrencyRules::ExchangeMissingPriceToRubyThenSpendCurrency(CurrencyPriceModel missingPrice,
                                                                CurrencyPriceModel neededPrice, bool isFree) {
    if (!isFree) {
        SpendCurrency(CurrencyType::Ruby, AppContext::GetNeededRubyForMissingPrice(missingPrice));
    }
    std::string shortTypes = "|";
    for (const CurrencyType type : neededPrice.enabledCurrencyTypes()) {
        // A currency that missingPrice does not list reads as 0, so it is not short and its full
        // needed amount is spent.
        const bool wasShort = missingPrice[type] < 0;
        SpendCurrency(type, wasShort ? GetPossessedCurrency(type) : neededPrice[type]);
        if (wasShort) {
            shortTypes += ToString(type) + "|";
        }
    }
    // Logged after the spending, so total_rubies is what the player has left.
    if (!isFree) {
        const float energy = std::abs(static_cast<float>(missingPrice[CurrencyType::Energy]));
        Analytics::LogEvent("buy_missing_with_rubies",
                            {{"type", shortTypes},
                             {"energy", fmt::to_string(energy)},
                             {"amethyst", missingPrice[CurrencyType::Purplegem].ToString()},
                             {"total_rubies", GetPossessedCurrency(CurrencyType::Ruby).ToString()}});
    }
}

void CurrencyRules::EarnCurrency(CurrencyPriceModel price) {
    for (const CurrencyType type : price.enabledCurrencyTypes()) {
        EarnCurrency(type, price[type]);
    }
}

void CurrencyRules::EarnCurrency(CurrencyType type, CustomDouble amount) {
    // Counts calls, whatever the amount: a price that lists three currencies adds 3.
    ++m_earnCurrencyCount;
    Model().currencyProperty()[type].Earned += amount;
    Send(MessageType::Model_CurrencyChanged, {{"CurrencyType", type}});
}

void CurrencyRules::EarnRewards(const std::vector<CommonItemViewModel>& items, GetRewardsModel* granted) {
    for (const CommonItemViewModel& item : items) {
        EarnReward(item, granted);
    }
}

// The item's type decides what its id means, so it must be tested before the id is cast. The value
// is granted as it stands, without GetRewardValue, and a type with no branch here, such as
// TYPE_PASS_BOX, grants nothing.
void CurrencyRules::EarnReward(const CommonItemViewModel& item, GetRewardsModel* granted) {
    if (item.type == CommonItemViewModel::TYPE_CURRENCY) {
        const auto type = static_cast<CurrencyType>(item.id);
        EarnCurrency(type, item.value);
        if (granted) {
            // Added rather than set, so that two items of 50 and 30 of one currency show as 80.
            granted->rewards.Add(type, item.value);
        }
    } else if (item.type == CommonItemViewModel::TYPE_VERSATILE_CHIPS) {
        const auto kind = static_cast<PlantCellSlotBaseStyle>(item.id);
        User().EearnVersatileChips(kind, item.value);
        if (granted) {
            granted->versatiles.VersatileChips[kind].earned += item.value;
        }
    } else if (item.type == CommonItemViewModel::TYPE_RANDOM_SEED_BAG) {
        EarnRandomSeedBag(granted);
    }
}

void CurrencyRules::EarnRandomSeedBag(GetRewardsModel* granted) {
    AppContext& app = AppContext::Instance();
    // The picked world is used throughout: its Level helps to choose the ingredients, and its
    // ConfigId is needed to fill the bag, to open it and to report it.
    const auto world = User().PickWorldForRandomSeedBag();
    const int bagLevel = app.GetPassRewardConfigDatabase().GetRandomSeedBagLevel();
    const auto* config = app.GetSeedBagIngrediantConfigDatabase().GetSeedBagIngrediantConfigByWorldAndLevel(
        bagLevel, world->GetWorldConfig()->Level);
    const auto bag = User().GenerateSeedBagForSeedIngrediantModel(*config, world->ConfigId);
    User().OpenSeedbagModel(*bag, world->ConfigId);
    Send(MessageType::View_Dish_UpdateTabbedage);
    if (granted) {
        // The bag reported is the very one that was opened, not a second draw.
        granted->bag = bag;
        granted->worldID = world->ConfigId;
    }
}

// Unlike the ruby prices, this finds no entry for a player with no world or more worlds than the table has:
// every player has 1 to 10.
CustomDouble CurrencyRules::GetEnergyValue(CustomDouble amount) const {
    // A player with one world uses the first entry. If the entry were 12.5, an amount of 3 would
    // give 37.5, which is floored to 37.
    const double energyEachRuby = GameFormulas::HowManyEnergyEachRuby.at(Model().Worlds().size() - 1);
    return std::floor(static_cast<float>(static_cast<double>(amount) * energyEachRuby));
}

CustomDouble CurrencyRules::GetRewardValue(const CommonItemViewModel& item) const {
    // The id alone is not enough: in another item type the same number means something else, and
    // that item must keep its value.
    const bool isEnergy =
        item.type == CommonItemViewModel::TYPE_CURRENCY && item.id == ToInt(CurrencyType::Energy);
    return isEnergy ? GetEnergyValue(item.value) : item.value;
}

} // namespace Tavrelo::Game
