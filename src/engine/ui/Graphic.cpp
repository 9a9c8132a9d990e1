/*
 * Registers the fields that graphics share and tests whether a point touches one.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"

#include <glm/geometric.hpp>

namespace Tavrelo {

LUMFERN_COMPONENT(Graphic)
    .Field("color", &Graphic::SetColor)
    .Field("alpha", &Graphic::SetAlpha)
    .Field("raycast", &Graphic::SetRaycastTarget)
    .Field("touchMargin", &Graphic::SetTouchMargin)
    .Field("roundTouch", &Graphic::SetRoundTouch);
LUMFERN_COMPONENT(TouchArea);

namespace {

// A graphic already on the node is the one recoloured. An Image is added only where there is none,
// so this must be read after another kind is added.
const Shorthand s_colorShorthand("color", [](const FieldText& field) {
    Graphic* graphic = field.node.Get<Graphic>();
    (graphic ? *graphic : field.node.Add<Image>()).SetColor(field.As<Color>());
});

const Shorthand s_raycastShorthand("raycast", [](const FieldText& field) {
    Graphic* graphic = field.node.Get<Graphic>();
    (graphic ? *graphic : field.node.Add<TouchArea>()).SetRaycastTarget(field.As<bool>());
});

} // namespace

bool Graphic::Covers(Vec2 localPoint) const {
    const Rect area = GetNode().LocalRect();
    const float margin = m_touchMargin;
    const Rect reach{area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
    if (!m_roundTouch) {
        return reach.Contains(localPoint);
    }
    const Vec2 radii = reach.Size() / 2.0f;
    // A 100 by 40 rectangle with a margin of 10 has radii of 60 and 30. The lower bound keeps an
    // empty rectangle from dividing by zero.
    const Vec2 offset = (localPoint - (reach.Min() + radii)) / glm::max(radii, Vec2(1e-3f));
    return glm::dot(offset, offset) <= 1;
}

float Graphic::Overhang() const {
    return std::max(GetNode().Width(), GetNode().Height()) / 2;
}

} // namespace Tavrelo
