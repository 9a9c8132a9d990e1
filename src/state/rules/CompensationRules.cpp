/*
 * Decides whether the player gets each of two one-time notices, and works out and grants the
 * compensation that the first one shows. A check acts only while its trigger is raised and its
 * flag in the player's record is unset, and it sets that flag before opening its canvas.
 */
#include "state/rules/CompensationRules.h"

#include "app/rules/AppContext.h"
#include "engine/core/Math.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"

#include <algorithm>
#include <cmath>

namespace Tavrelo::Game {

// With 1000 energy, 10 purple gems, 50 rubies and 2 energy to a ruby, the shares are 40 and 200,
// which gives 2080 energy, 700 gems and 1290 rubies.
CurrencyPriceModel CompensationRules::GetCompenstatePrice() const {
    const auto possessed = [this](CurrencyType type) {
        return static_cast<float>(RoundHalfToEven<double>(User().GetPossessedCurrency(type)));
    };
    const auto energyEachRuby = static_cast<float>(AppContext::CurrentEnergyEachRuby());
    const float energyShare = possessed(CurrencyType::Energy) * 0.04f;
    const float gemShare = possessed(CurrencyType::Purplegem) * 20;

    CurrencyPriceModel price;
    price.Set(CurrencyType::Energy, energyEachRuby * 1000 + energyEachRuby * energyShare);
    price.Set(CurrencyType::Purplegem, std::trunc(gemShare + 500));
    price.Set(CurrencyType::Ruby, std::trunc(energyShare + possessed(CurrencyType::Ruby) + gemShare + 1000));
    return price;
}

void CompensationRules::CheckCompenstatePopup() {
    // The home page may start again while the trigger is still raised.
    if (!IsCompenstatePopupTrigger || Model().IsCompensatedOldUser) {
        return;
    }
    // The price depends on what the player possesses, so it is taken once, before the earning, and
    // the popup shows exactly what was granted.
    const CurrencyPriceModel price = GetCompenstatePrice();
    User().EarnCurrency(price);
    Model().IsCompensatedOldUser = true;
    UIManager::Instance().OpenUI(UIType::CompenstateAlertCanvas, {{"Prices", price}});
}

void CompensationRules::CheckVariationPlantChipsMigratePopupPopup() {
    UserModel& record = Model();
    if (!IsVariationPlantChipsMigratePopupPopupTrigger || record.IsVariationPlantChipsMigratePopupOldUser) {
        return;
    }
    using enum TutorialPageMode;
    const TutorialPageMode modes[] = {Main,           BurstWoods, Lab,         PlantStorage, SpeedBoost,
                                      StepCollection, TaskOrder,  UnlockWorld, Villager};
    const bool tutorialsDone =
        std::ranges::all_of(modes, [&](TutorialPageMode mode) { return record.HasTutorialFinished(mode); });
    // Until both conditions hold the flag stays unset, so a later check can still show the notice.
    if (tutorialsDone && !UIManager::Instance().HasOpenUI(UIType::TutorialCanvas)) {
        record.IsVariationPlantChipsMigratePopupOldUser = true;
        UIManager::Instance().OpenUI(UIType::ConvertSuperPlantAlertCanvas);
    }
}

} // namespace Tavrelo::Game
