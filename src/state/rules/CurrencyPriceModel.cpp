/*
 * Implements reading, testing and arithmetic for a set of currency amounts kept in a map. Whether
 * a currency is listed matters as well as its amount: the arithmetic reads unlisted ones as 0 but
 * lists its results, and equality compares the maps, so a listed 0 differs from an unlisted
 * currency.
 */
#include "state/rules/CurrencyPriceModel.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

CurrencyPriceModel::CurrencyPriceModel(CustomDouble energy, CustomDouble ruby, CustomDouble purpleGem)
    : m_CurrencyDict{
          {CurrencyType::Energy, energy}, {CurrencyType::Ruby, ruby}, {CurrencyType::Purplegem, purpleGem}} {}

const CustomDouble CurrencyPriceModel::operator[](CurrencyType type) const {
    // The map's own operator[] would insert the missing currency, so the lookup tests first.
    return Has(type) ? m_CurrencyDict.at(type) : CustomDouble();
}

std::vector<CurrencyType> CurrencyPriceModel::enabledCurrencyTypes() const {
    std::vector<CurrencyType> types;
    for (const auto& [type, amount] : m_CurrencyDict) {
        types.push_back(type);
    }
    return types;
}

// Only listed currencies count: with a bound of 0 an empty price gives false, but the sum of two
// empty prices gives true.
bool CurrencyPriceModel::HasAnyCurrencyGreaterOrEqualTo(CustomDouble bound) const {
    return std::ranges::any_of(m_CurrencyDict, [bound](const auto& entry) { return entry.second >= bound; });
}

CurrencyPriceModel CurrencyPriceModel::operator+(const CurrencyPriceModel& other) const {
    CurrencyPriceModel sum;
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        sum.Set(type, (*this)[type] + other[type]);
    }
    return sum;
}

// Amounts may go below zero: 30 minus 100 is listed as -70.
CurrencyPriceModel CurrencyPriceModel::operator-(const CurrencyPriceModel& other) const {
    CurrencyPriceModel difference;
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        difference.Set(type, (*this)[type] - other[type]);
    }
    return difference;
}

CurrencyPriceModel CurrencyPriceModel::operator*(const CurrencyPriceModel& other) const {
    const auto product = [&](CurrencyType type) { return (*this)[type] * other[type]; };
    return {product(CurrencyType::Energy), product(CurrencyType::Ruby), product(CurrencyType::Purplegem)};
}

// Doubling a price of 5 energy lists 10 energy, 0 rubies and 0 purple gems.
CurrencyPriceModel CurrencyPriceModel::operator*(int factor) const {
    return *this * CurrencyPriceModel(factor, factor, factor);
}

const FieldTable<CurrencyPriceModel>& CurrencyPriceModel::Fields() {
    static const FieldTable<CurrencyPriceModel> fields{
        {"m_CurrencyDict", &CurrencyPriceModel::m_CurrencyDict}};
    return fields;
}

} // namespace Tavrelo::Game
