/*
 * Both functions read the clock once and swap the checkpoint with std::exchange, so it lands on
 * the very instant up to which the returned seconds were counted.
 */
#include "state/rules/CheckPoint.h"

#include "app/rules/AppContext.h"

#include <utility>

namespace Tavrelo::Game {

double AdvanceCheckPoint(DateTime& checkPoint) {
    const DateTime now = AppContext::UtcNow();
    if (now < checkPoint) {
        return 0;
    }
    return (now - std::exchange(checkPoint, now)).TotalSeconds();
}

double SpendCheckPoint(DateTime& checkPoint) {
    const DateTime now = AppContext::UtcNow();
    return std::max((now - std::exchange(checkPoint, now)).TotalSeconds(), 0.0);
}

} // namespace Tavrelo::Game
