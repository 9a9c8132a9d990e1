/*
 * Registers the composite views as components. None lists a field, since each finds its parts on
 * its own node or by child name.
 */
#include "ui/widgets/PartViews.h"

#include "engine/scene/Registry.h"

namespace Tavrelo::Framework {

LUMFERN_COMPONENT(IconButton);
LUMFERN_COMPONENT(IconTextButton);
LUMFERN_COMPONENT(IconTextView);
LUMFERN_COMPONENT(CurrencyPriceButton_Base);
LUMFERN_COMPONENT(CurrencyPriceButton_Long);
LUMFERN_COMPONENT(CurrencyPriceButton_Short);
LUMFERN_COMPONENT(BackgroundableImage);
LUMFERN_COMPONENT(BackgroundableText);
LUMFERN_COMPONENT(AttributeUpgradeCom);

} // namespace Tavrelo::Framework
