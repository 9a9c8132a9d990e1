#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/FieldsFwd.h"

#include <string>

namespace Tavrelo::Game {

// One of the places that show friends' help orders. It waits for a while after being refreshed.
struct SocialTaskOrderSlotModel {
    // The friend on show; empty while the slot is free.
    std::string uuid;
    int slotIndex = 0;
    double ActiveSeconds = 0;
    DateTime CheckPointTime;
    double WaitingNeedSeconds = 0;

    static const FieldTable<SocialTaskOrderSlotModel>& Fields();

    double WaitingRemainSeconds() const;
};

} // namespace Tavrelo::Game
