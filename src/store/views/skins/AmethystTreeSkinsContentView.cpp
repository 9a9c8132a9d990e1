/*
 * Registers the tree tab as a component; its working code is inherited from SkinsContentView.
 */
#include "store/views/skins/AmethystTreeSkinsContentView.h"

#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(AmethystTreeSkinsContentView);

} // namespace Tavrelo::Game
