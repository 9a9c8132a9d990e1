#pragma once

#include "engine/core/Enum.h"
#include "engine/core/FieldsFwd.h"
#include "state/rules/CurrencyType.h"
#include "state/rules/CustomDouble.h"

#include <string>
#include <vector>

namespace Tavrelo::Game {

LUMFERN_ENUM(LabSubBoxType, None, Currentcy, Powerup);

// One part of a box: an amount of a currency, or items of a power-up.
struct LabSubBoxModel {
    LabSubBoxType type = LabSubBoxType::None;
    std::string powerupConfigId;
    int powerupQuantity = 0;
    CurrencyType currencyType = CurrencyType::Energy;
    CustomDouble currencyQuantity;

    static LabSubBoxModel OfCurrency(CurrencyType currency, CustomDouble amount);
    static LabSubBoxModel OfPowerup(std::string configId, int items);

    static const FieldTable<LabSubBoxModel>& Fields();
};

// What a finished flask has become.
struct LabBoxModel {
    int level = 1;
    std::vector<LabSubBoxModel> subBoxes;
    int openedCount = 0;
    bool isPurchase = false;

    static const FieldTable<LabBoxModel>& Fields();
};

} // namespace Tavrelo::Game
