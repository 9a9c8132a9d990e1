/*
 * Stores what a node asks of the layout around it. Both setters swap in the new value first and
 * mark the node dirty only if it differs, so repeating a value triggers no layout.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Layout.h"

namespace Tavrelo {

LUMFERN_COMPONENT(LayoutElement)
    .Field("width", &LayoutElement::SetPreferredWidth)
    .Field("height", &LayoutElement::SetPreferredHeight)
    .Field("ignore", &LayoutElement::SetIgnoreLayout);

void LayoutElement::SetPreferredSize(Vec2 size) {
    if (size != std::exchange(m_preferredSize, size)) {
        Layout::MarkDirty(GetNode());
    }
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignore != std::exchange(m_ignoreLayout, ignore)) {
        Layout::MarkDirty(GetNode());
    }
}

} // namespace Tavrelo
