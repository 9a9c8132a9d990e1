#include "nursery/views/DishBarButton.h"

#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(DishBarButton);

} // namespace Tavrelo::Game
