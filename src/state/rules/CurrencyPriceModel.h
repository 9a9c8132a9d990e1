#pragma once

#include "engine/core/FieldsFwd.h"
#include "state/rules/CurrencyType.h"
#include "state/rules/CustomDouble.h"

#include <map>
#include <vector>

namespace Tavrelo::Game {

// An amount for each of some currencies: a price or a reward. A currency listed with 0 is still listed.
class CurrencyPriceModel {
public:
    CurrencyPriceModel() = default;
    // Lists all three.
    CurrencyPriceModel(CustomDouble energy, CustomDouble ruby, CustomDouble purpleGem);
    // Lists only this one.
    CurrencyPriceModel(CurrencyType type, CustomDouble amount) { Set(type, amount); }

    // 0 for a currency that is not listed. Reading never lists one.
    const CustomDouble operator[](CurrencyType type) const;
    void Set(CurrencyType type, CustomDouble amount) { m_CurrencyDict[type] = amount; }
    void Add(CurrencyType type, CustomDouble amount) { m_CurrencyDict[type] += amount; }
    bool Has(CurrencyType type) const { return m_CurrencyDict.contains(type); }
    std::vector<CurrencyType> enabledCurrencyTypes() const;
    bool HasAnyCurrencyGreaterOrEqualTo(CustomDouble bound) const;

    // Sums and differences list all five currencies; products drop the two kinds of ticket.
    CurrencyPriceModel operator+(const CurrencyPriceModel& other) const;
    CurrencyPriceModel operator-(const CurrencyPriceModel& other) const;
    CurrencyPriceModel operator*(const CurrencyPriceModel& other) const;
    CurrencyPriceModel operator*(int factor) const;
    bool operator==(const CurrencyPriceModel&) const = default;

    static const FieldTable<CurrencyPriceModel>& Fields();

private:
    std::map<CurrencyType, CustomDouble> m_CurrencyDict;
};

} // namespace Tavrelo::Game
