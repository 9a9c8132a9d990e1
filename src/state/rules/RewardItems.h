#pragma once

#include "state/rules/CommonItemViewModel.h"
#include "state/rules/CurrencyType.h"
#include "state/rules/PlantCellSlotBaseStyle.h"

// The words in which reward tables are written.
namespace Tavrelo::Game::RewardItems {

inline CommonItemViewModel Currency(CurrencyType type, int amount) {
    return {CommonItemViewModel::TYPE_CURRENCY, ToInt(type), amount};
}

// In rubies' worth; it is converted when it is shown or paid.
inline CommonItemViewModel Energy(int amount) {
    return Currency(CurrencyType::Energy, amount);
}

inline CommonItemViewModel Rubies(int amount) {
    return Currency(CurrencyType::Ruby, amount);
}

inline CommonItemViewModel Gems(int amount) {
    return Currency(CurrencyType::Purplegem, amount);
}

inline CommonItemViewModel AdTickets(int amount) {
    return Currency(CurrencyType::AdTicket, amount);
}

inline CommonItemViewModel Chips(PlantCellSlotBaseStyle rarity, int amount) {
    return {CommonItemViewModel::TYPE_VERSATILE_CHIPS, ToInt(rarity), amount};
}

inline CommonItemViewModel CommonChips(int amount) {
    return Chips(PlantCellSlotBaseStyle::Variation_Common, amount);
}

inline CommonItemViewModel RareChips(int amount) {
    return Chips(PlantCellSlotBaseStyle::Variation_Rare, amount);
}

inline CommonItemViewModel EpicChips(int amount) {
    return Chips(PlantCellSlotBaseStyle::Variation_Epic, amount);
}

// Its world and level are drawn when it is paid.
inline CommonItemViewModel SeedBag() {
    return {CommonItemViewModel::TYPE_RANDOM_SEED_BAG, 1, 1};
}

} // namespace Tavrelo::Game::RewardItems
