#pragma once

#include "engine/core/FieldsFwd.h"
#include "state/rules/CurrencyType.h"
#include "state/rules/CustomDouble.h"

#include <map>

namespace Tavrelo::Game {

// What the player has ever earned and spent of one currency.
struct CurrencyQuantity {
    CustomDouble Earned;
    CustomDouble Spent;

    CustomDouble Possessed() const { return Earned - Spent; }
    std::string ToString() const { return Possessed().ToString(); }

    static const FieldTable<CurrencyQuantity>& Fields();
};

// The player's purse.
class CurrencyPropertyModel {
public:
    // Reading a currency that the player never had adds it, with nothing earned or spent.
    CurrencyQuantity& operator[](CurrencyType type) { return m_CurrencyDict[type]; }
    const std::map<CurrencyType, CurrencyQuantity>& Quantities() const { return m_CurrencyDict; }

    static const FieldTable<CurrencyPropertyModel>& Fields();

private:
    std::map<CurrencyType, CurrencyQuantity> m_CurrencyDict;
};

} // namespace Tavrelo::Game
