#pragma once

#include "collection/rules/SuperplantUpgradeModel.h"
#include "engine/core/Enum.h"
#include "engine/core/FieldsFwd.h"
#include "state/rules/CurrencyType.h"
#include "state/rules/CustomDouble.h"

#include <optional>
#include <vector>

namespace Tavrelo::Game {

LUMFERN_ENUM(SeedSubBagType, None, Currency, PlantPatch);

// One part of a seed bag: an amount of a currency, or chips of one super plant.
struct SeedSubBagModel {
    SeedSubBagType type = SeedSubBagType::None;
    int plantPatchOrderIndex = 0;
    int plantPatchQuantity = 0;
    // Set at opening: these are the first chips of their plant.
    bool isNewPlantPatch = false;
    // Set at opening: the plant had no use for these chips, so they became currency.
    bool isVariationClipsCollected = false;
    // For converted chips, what each of them became.
    CurrencyType currencyType = CurrencyType::Energy;
    CustomDouble currencyQuantity;

    static const FieldTable<SeedSubBagModel>& Fields();
};

// A seed bag whose contents have been drawn.
struct SeedBagModel {
    int level = 1;
    std::vector<SeedSubBagModel> subBags;
    int openedCount = 0;
    bool isPurchase = false;
    // The collect levels that the bag's chips reached; absent until it is opened.
    std::optional<std::vector<SuperplantUpgradeModel>> upgradePlantModels;

    static const FieldTable<SeedBagModel>& Fields();
};

} // namespace Tavrelo::Game
