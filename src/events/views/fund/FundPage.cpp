/*
 * Registers the fund's page, which takes its behaviour from BaseEventPage.
 */
#include "events/views/fund/FundPage.h"

#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(FundPage);

} // namespace Tavrelo::Game
