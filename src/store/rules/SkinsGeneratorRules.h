#pragma once

#include "state/rules/CurrencyPriceModel.h"
#include "state/rules/UserContextPart.h"
#include "store/rules/SkinsEnums.h"

namespace Tavrelo::Game {

// The dinosaur and the tree fill up once an hour, also while the game is closed, until they are full.
class SkinsGeneratorRules : public UserContextPart {
public:
    CurrencyPriceModel GetCurrencyCountEachGenerator(SkinsType type) const;
    CurrencyPriceModel GetMaxCurrencyGeneratedByType(SkinsType type) const;
    SkinsCurrencyStoredState GetSkinsCurrencyStoredState(SkinsType type) const;

    // Earns what the generator holds and gives the amount, which is empty if there was nothing.
    CurrencyPriceModel CollectSkinsCurrency(SkinsType type);

    // Starting discards the progress towards the next yield; resuming pays the hours that were missed.
    void StartSkinsCurrencyGeneratorTimer();
    void ResumeSkinsCurrencyGeneratorTimer();
    void StopSkinsCurrencyGeneratorTimer();
    bool IsRunning_SkinsCurrencyGeneratorTimer() const;
    void CheckSkinsCurrencyGenerated();

private:
    // True when a currency that the generator can hold is at its cap.
    bool AddSkinsYield(SkinsType type, int hours);
};

} // namespace Tavrelo::Game
