/*
 * Ties one animated property to the node or component that holds it. Construction finds the
 * component and records the present value as the rest value; Write then applies clip values and
 * Restore goes back to rest. Settle takes a new rest value, so it must run only when the node
 * shows what should later come back.
 */
#include "engine/anim/ClipChannel.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Tavrelo {

ClipChannel::ClipChannel(Node& node, ClipProperty property) : m_node(node), m_property(property) {
    if (property == ClipProperty::Sprite) {
        m_graphic = &node.Require<Image>();
    } else if (property == ClipProperty::Color) {
        m_graphic = &node.Require<Graphic>();
    } else if (property == ClipProperty::Alpha) {
        m_graphic = node.Get<Graphic>();
        // A graphic can carry its own alpha, so a group is used there only if the node already has
        // one. A node without a graphic gets a group, to give the alpha somewhere to go. Where
        // both exist, the group wins.
        m_group = m_graphic ? node.Get<CanvasGroup>() : &node.GetOrAdd<CanvasGroup>();
    }
    Settle();
}

bool ClipChannel::Drives(const Node& node, ClipProperty property) const {
    return m_node.Get() == &node && m_property == property;
}

void ClipChannel::Settle() {
    const auto keep = [this](Vec2 vector) { m_rest.numbers = {vector.x, vector.y}; };
    switch (m_property) {
    case ClipProperty::Position:
    case ClipProperty::Offset:
        return keep(m_node->AnchoredPosition());
    case ClipProperty::Scale:
        return keep(m_node->LocalScale());
    case ClipProperty::Rotation:
        return keep(Vec2(m_node->Rotation()));
    case ClipProperty::Size:
        return keep(m_node->SizeDelta());
    case ClipProperty::Alpha:
        return keep(Vec2(m_group ? m_group->Alpha() : m_graphic->Alpha()));
    case ClipProperty::Active:
        return keep(Vec2(m_node->ActiveSelf() ? 1.0f : 0.0f));
    case ClipProperty::Sprite:
        m_rest.sprite = static_cast<Image&>(*m_graphic).GetSprite();
        return;
    case ClipProperty::Color:
        // This case stands last because a label after it would jump over the initialisation of
        // color, which C++ forbids.
        const Color color = m_graphic->GetColor();
        m_rest.numbers = {color.r, color.g, color.b, color.a};
        return;
    }
}

void ClipChannel::Write(const ClipValue& value) const {
    // The node may have been destroyed while a clip still drives it; the write is then dropped.
    if (!m_node) {
        return;
    }
    const auto [x, y, z, w] = value.numbers;
    switch (m_property) {
    case ClipProperty::Position:
        return m_node->SetAnchoredPosition({x, y});
    case ClipProperty::Offset:
        // Offsets count from the rest position: rest (100, 50) and value (10, -5) give (110, 45).
        return m_node->SetAnchoredPosition({m_rest.numbers[0] + x, m_rest.numbers[1] + y});
    case ClipProperty::Scale:
        return m_node->SetLocalScale({x, y});
    case ClipProperty::Rotation:
        return m_node->SetRotation(x);
    case ClipProperty::Size:
        return m_node->SetSizeDelta({x, y});
    case ClipProperty::Alpha:
        return m_group ? m_group->SetAlpha(x) : m_graphic->SetAlpha(Clamp01(x));
    case ClipProperty::Color:
        return m_graphic->SetColor({x, y, z, w});
    case ClipProperty::Sprite:
        return static_cast<Image&>(*m_graphic).SetSprite(value.sprite);
    case ClipProperty::Active:
        return m_node->SetActive(x != 0.0f);
    }
}

void ClipChannel::Restore() const {
    // Write adds the rest position to an offset, so writing m_rest would count it twice, turning
    // 100 into 200. An empty value lands exactly on rest.
    Write(m_property == ClipProperty::Offset ? ClipValue() : m_rest);
}

} // namespace Tavrelo
