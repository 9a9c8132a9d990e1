/*
 * Looks up production rates by currency and converts them to another time unit. A conversion
 * builds a new CurrencyRate and leaves the source as it was.
 */
#include "state/rules/CurrencyRate.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

const FieldTable<Rate>& Rate::Fields() {
    static const FieldTable<Rate> fields{{"rateValue", &Rate::rateValue}, {"rateUnit", &Rate::rateUnit}};
    return fields;
}

const std::optional<Rate> CurrencyRate::operator[](CurrencyType type) const {
    const auto found = m_CurrencyDict.find(type);
    return found == m_CurrencyDict.end() ? std::nullopt : std::optional(found->second);
}

std::vector<CurrencyType> CurrencyRate::enabledCurrencyTypes() const {
    std::vector<CurrencyType> types;
    for (const auto& [type, rate] : m_CurrencyDict) {
        types.push_back(type);
    }
    return types;
}

// The factor comes from each rate's own unit, so the source need not be per second: 5 in every 10
// seconds, asked for in 3600, becomes 5 * 360 = 1800 in every 3600.
CurrencyRate CurrencyRate::InUnitOf(float seconds) const {
    CurrencyRate converted;
    for (const auto& [type, rate] : m_CurrencyDict) {
        converted.Set(type, {rate.rateValue * (seconds / rate.rateUnit), seconds});
    }
    return converted;
}

const FieldTable<CurrencyRate>& CurrencyRate::Fields() {
    static const FieldTable<CurrencyRate> fields{{"m_CurrencyDict", &CurrencyRate::m_CurrencyDict}};
    return fields;
}

} // namespace Tavrelo::Game
