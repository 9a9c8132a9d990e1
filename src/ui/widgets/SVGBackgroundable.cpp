/*
 * Finds the drawing behind a label and insets the label's rectangle by the padding.
 */
#include "ui/widgets/SVGBackgroundable.h"

#include "engine/scene/Registry.h"

namespace Tavrelo::Framework {

LUMFERN_COMPONENT(SVGBackgroundableImage);
LUMFERN_COMPONENT(SVGBackgroundableText).Field("padding", &SVGBackgroundableText::SetPadding);

VectorImage& SVGBackgroundableText::SVGBackgroundImage() const {
    VectorImage* image = GetNode().GetInChildren<VectorImage>();
    return image ? *image : Sibling<VectorImage>();
}

void SVGBackgroundableText::SetPadding(Padding padding) {
    if (padding != std::exchange(m_padding, padding)) {
        ReBuildLayout();
    }
}

void SVGBackgroundableText::ReBuildLayout() {
    // While the widget is inactive only the padding is stored; OnEnable applies it later.
    if (IsActiveAndEnabled()) {
        // Right and top are negated to point inwards: a padding of 10 all round gives (10, 10) and
        // (-10, -10).
        TextRectTransform().SetOffsets({m_padding.left, m_padding.bottom},
                                       {-m_padding.right, -m_padding.top});
    }
}

} // namespace Tavrelo::Framework
