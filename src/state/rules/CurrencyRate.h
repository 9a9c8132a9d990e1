#pragma once

#include "engine/core/FieldsFwd.h"
#include "state/rules/CurrencyType.h"

#include <map>
#include <optional>
#include <vector>

namespace Tavrelo::Game {

// rateValue in every rateUnit seconds.
struct Rate {
    float rateValue = 0;
    float rateUnit = 1;

    static const FieldTable<Rate>& Fields();
};

// How fast something produces each of some currencies.
class CurrencyRate {
public:
    // None for a currency that is not produced.
    const std::optional<Rate> operator[](CurrencyType type) const;
    void Set(CurrencyType type, Rate rate) { m_CurrencyDict[type] = rate; }
    std::vector<CurrencyType> enabledCurrencyTypes() const;

    static CurrencyRate ConvertRateFromSecondToMinute(const CurrencyRate& rate) { return rate.InUnitOf(60); }
    static CurrencyRate ConvertRateFromSecondToHour(const CurrencyRate& rate) { return rate.InUnitOf(3600); }
    static CurrencyRate ConvertRateFromSecondToDay(const CurrencyRate& rate) { return rate.InUnitOf(86400); }

    static const FieldTable<CurrencyRate>& Fields();

private:
    CurrencyRate InUnitOf(float seconds) const;

    std::map<CurrencyType, Rate> m_CurrencyDict;
};

} // namespace Tavrelo::Game
