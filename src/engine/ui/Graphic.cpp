#include "engine/ui/Graphic.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"

namespace Tavrelo {

LUMFERN_COMPONENT(Graphic)
    .Field("color", &Graphic::SetColor)
    .Field("alpha", &Graphic::SetAlpha)
    .Field("raycast", &Graphic::SetRaycastTarget)
    .Field("touchMargin", &Graphic::SetTouchMargin);
LUMFERN_COMPONENT(TouchArea);

namespace {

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
    return Rect{area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin}.Contains(
        localPoint);
}

float Graphic::Overhang() const {
    return std::max(GetNode().Width(), GetNode().Height()) / 2;
}

} // namespace Tavrelo
