#pragma once

#include "nursery/rules/PackagestoreConfigType.h"
#include "nursery/rules/PackagestoreSeedspieceConfig.h"
#include "state/rules/CurrencyType.h"

namespace Tavrelo::Game {

// The weights, counts and prices from which the seed store's pieces are drawn. An order is a super plant's
// order, 1 to 20, or 22 to 24 for the versatile chips.
class PackagestoreSeedspieceDatabase {
public:
    // Every refresh moves a counter on, and the counter picks the table set.
    static constexpr int PAYED_REFRESH_ADDITIONAL_STEP = 10;
    static constexpr int FREE_REFRESH_ADDITIONAL_STEP = 5;
    static constexpr int REFRESH_ADDITIONAL_STEP_START = 55;
    static constexpr int REFRESH_ADDITIONAL_STEP_TO_CHANGE_CONFIG = 70;
    static constexpr int REFRESH_ADDITIONAL_STEP_TO_RESET = 81;

    static constexpr double FREE_REFRESH_TIME_IN_HOURS = 8.0;
    static constexpr int PAYED_REFRESH_PRICE = 50;
    static constexpr CurrencyType PAYED_REFRESH_CURRENCYTYPE = CurrencyType::Ruby;

    // The versatile chips that one chip of a super plant costs.
    static constexpr int VERSATILE_TO_COMMON = 5;
    static constexpr int VERSATILE_TO_RARE = 3;
    static constexpr int VERSATILE_TO_EPIC = 1;

    static const PackagestoreSeedspieceDatabase& Instance();

    int PickPlantDataIndexByOrder(int plantOrder) const;
    int GetPercentagePowerByPlantOrder(int order, PackagestoreConfigType type) const;
    int GetPiecesMaxCountByPlantOrder(int order, PackagestoreConfigType type) const;
    CurrencyTypePower GetCurrencyTypePowerByType(int order, PackagestoreConfigType type) const;
    PriceRange GetPriceRangeOfPieceByPlantOrder(int order, CurrencyType currencyType,
                                                PackagestoreConfigType type) const;

    // The kinds the player must possess before the store shows the piece of a world.
    int GetPlantsCountNeededToShowPieceByOrder(int worldOrder) const;

private:
    PackagestoreSeedspieceDatabase();

    const PackagestoreSeedspieceConfig& Config(PackagestoreConfigType type) const;

    std::array<PackagestoreSeedspieceConfig, 4> m_configs;
};

} // namespace Tavrelo::Game
