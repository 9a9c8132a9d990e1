#pragma once

#include "collection/rules/BookEntries.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// One form of a plant on its base, beside what it makes and holds.
class PlantDetailRateElement : public BaseBehaviour {
public:
    void ShowPlant(const PlantConfig& kind);
    // With its collect level and the frame of its rarity.
    void ShowSuperPlant(const PlantConfig& superKind);

private:
    void ShowPicture(const PlantConfig& kind, int growthStage, bool isKnown);
    void ShowFigures(const BookEntries::Figures& figures);
    void OfferLabTip(const PlantConfig& kind, CurrencyType currency);
};

} // namespace Tavrelo::Game
