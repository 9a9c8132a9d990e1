/*
 * Builds the parts of a box and lists the fields of both models by name. Each factory fills only
 * the fields of its own kind, so type has to be read before the rest.
 */
#include "lab/rules/LabBoxModel.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

LabSubBoxModel LabSubBoxModel::OfCurrency(CurrencyType currency, CustomDouble amount) {
    // Designated initializers must follow the order in which the struct declares its fields.
    return {.type = LabSubBoxType::Currentcy, .currencyType = currency, .currencyQuantity = amount};
}

LabSubBoxModel LabSubBoxModel::OfPowerup(std::string configId, int items) {
    return {.type = LabSubBoxType::Powerup, .powerupConfigId = std::move(configId), .powerupQuantity = items};
}

const FieldTable<LabSubBoxModel>& LabSubBoxModel::Fields() {
    // The table is built on the first call and shared afterwards; a field without a row is not
    // part of it.
    static const FieldTable<LabSubBoxModel> fields{
        {"type", &LabSubBoxModel::type},
        {"powerupConfigId", &LabSubBoxModel::powerupConfigId},
        {"powerupQuantity", &LabSubBoxModel::powerupQuantity},
        {"currencyType", &LabSubBoxModel::currencyType},
        {"currencyQuantity", &LabSubBoxModel::currencyQuantity},
    };
    return fields;
}

const FieldTable<LabBoxModel>& LabBoxModel::Fields() {
    static const FieldTable<LabBoxModel> fields{
        {"level", &LabBoxModel::level},
        {"subBoxes", &LabBoxModel::subBoxes},
        {"openedCount", &LabBoxModel::openedCount},
        {"isPurchase", &LabBoxModel::isPurchase},
    };
    return fields;
}

} // namespace Tavrelo::Game
