/*
 * Registers the two mask components, with showGraphic bound straight to its member.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Registry.h"

namespace Tavrelo {

LUMFERN_COMPONENT(RectMask);
LUMFERN_COMPONENT(Mask).Field("showGraphic", &Mask::showGraphic);

} // namespace Tavrelo
