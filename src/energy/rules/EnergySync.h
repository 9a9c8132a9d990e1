#pragma once

#include "energy/rules/EnergySyncOptions.h"

#include <string>

namespace Tavrelo::Game {

// A step source with its state.
struct EnergySync {
    EnergySyncOptions syncOption = EnergySyncOptions::None;
    EnergySyncOptionAuthState authState = EnergySyncOptionAuthState::NotAuthed;
};

// One row of the list of step sources.
struct EnergySyncOptionCellViewModel {
    bool isOddIndex = false;
    EnergySync sync;
    std::string tipText;
    std::string tipTextColorHex;
    std::string bottomTip;
};

} // namespace Tavrelo::Game
