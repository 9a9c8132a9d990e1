#pragma once

#include "engine/core/FieldsFwd.h"
#include "state/rules/CurrencyPriceModel.h"
#include "state/rules/PlantCellSlotBaseStyle.h"

#include <string>

namespace Tavrelo::Game {

// One offer of the seed store: a few chips of one super plant, or a few versatile chips, sold one by one.
struct PackagestoreSeedsPieceModel {
    CurrencyType currencyType = CurrencyType::Energy;
    // Empty for versatile chips.
    std::string plantConfigID;
    PlantCellSlotBaseStyle versatileType{};
    bool isVersatile = false;
    // False once the piece is sold out or its super plant is complete.
    bool isBuyable = false;
    int count = 0;
    // The super plant's order, or 22 to 24 for versatile chips.
    int plantOrder = 0;
    CustomDouble price;

    static const FieldTable<PackagestoreSeedsPieceModel>& Fields();

    // The order that stands for a kind of versatile chip in the store's tables.
    static int TransVerstileTypeToLevel(PlantCellSlotBaseStyle type);

    // The price of one chip, with its currency as the only entry.
    CurrencyPriceModel ChipPrice() const;
};

} // namespace Tavrelo::Game
