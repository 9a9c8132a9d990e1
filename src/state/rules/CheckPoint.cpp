#include "state/rules/CheckPoint.h"

#include "app/rules/AppContext.h"

#include <utility>

namespace Tavrelo::Game {

double AdvanceCheckPoint(DateTime& checkPoint) {
    const DateTime now = AppContext::UtcNow();
    return (now - std::exchange(checkPoint, now)).TotalSeconds();
}

} // namespace Tavrelo::Game
