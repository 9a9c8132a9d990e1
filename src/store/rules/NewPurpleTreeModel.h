#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/FieldsFwd.h"

namespace Tavrelo::Game {

// Disable is final: that player never sees the tree.
LUMFERN_ENUM(NewPurpleTreeState, Uninitialized, Initialized, Disable);

// The charges of the tree that pays purple gems for videos.
struct NewPurpleTreeModel {
    NewPurpleTreeState state = NewPurpleTreeState::Uninitialized;
    int adWatchLeftTimes = 0;
    // Until the next charge; 0 when none is growing.
    double chargingSeconds = 0;
    DateTime chargingCheckPointTime;

    static const FieldTable<NewPurpleTreeModel>& Fields();
};

} // namespace Tavrelo::Game
