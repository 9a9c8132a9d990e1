/*
 * Small builders turn a kind of reward and an amount into a CommonItemViewModel, so that a table
 * row stays short. The currency builders all go through Currency, which puts the number of the
 * currency in the second place.
 */
#pragma once

#include "state/rules/CommonItemViewModel.h"
#include "state/rules/CurrencyType.h"
#include "state/rules/PlantCellSlotBaseStyle.h"

// The rewards that the tables of packs are written in.

namespace Tavrelo::Game::PackItems {

inline CommonItemViewModel Currency(CurrencyType type, double amount) {
    return {CommonItemViewModel::TYPE_CURRENCY, ToInt(type), amount};
}

// In rubies' worth.
inline CommonItemViewModel Energy(double amount) {
    return Currency(CurrencyType::Energy, amount);
}

inline CommonItemViewModel Rubies(double amount) {
    return Currency(CurrencyType::Ruby, amount);
}

inline CommonItemViewModel Gems(double amount) {
    return Currency(CurrencyType::Purplegem, amount);
}

inline CommonItemViewModel AdTickets(double amount) {
    return Currency(CurrencyType::AdTicket, amount);
}

// Here the second place holds the rarity, so the item type must be read first to know what that
// number means.
inline CommonItemViewModel Chips(PlantCellSlotBaseStyle rarity, double amount) {
    return {CommonItemViewModel::TYPE_VERSATILE_CHIPS, ToInt(rarity), amount};
}

} // namespace Tavrelo::Game::PackItems
