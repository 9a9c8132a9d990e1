#pragma once

#include "engine/core/Enum.h"

#include <array>

namespace Tavrelo::Game {

// Where steps come from.
LUMFERN_ENUM(EnergySyncOptions, None, Phone, Health, Xiaomi, Fitbit, Jawbone, Moves, Ledongli, AppleWatch,
             GoogleFit);

LUMFERN_ENUM(EnergySyncOptionAuthState, NotAuthed, AuthSuccessed, AuthFailed, NotSure);

// The sources that the game can read; the others only keep the stored numbers in place.
inline constexpr std::array SurpportedStepCellectionDevices = {
    EnergySyncOptions::Phone, EnergySyncOptions::AppleWatch, EnergySyncOptions::Fitbit,
    EnergySyncOptions::GoogleFit};

} // namespace Tavrelo::Game
