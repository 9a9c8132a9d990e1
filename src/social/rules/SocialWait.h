#pragma once

#include "app/rules/AppContext.h"
#include "engine/core/DateTime.h"

namespace Tavrelo::Game {

// Adds the real time since the checkpoint to a wait. A checkpoint ahead of this phone's clock is waited for.
inline void CountSocialWait(double& activeSeconds, DateTime& checkPoint) {
    const DateTime now = AppContext::UtcNow();
    const DateTime since =
        checkPoint.Kind() == DateTimeKind::Local ? checkPoint.ToUniversalTime() : checkPoint;
    if (now > since) {
        activeSeconds += (now - since).TotalSeconds();
        checkPoint = now;
    }
}

} // namespace Tavrelo::Game
