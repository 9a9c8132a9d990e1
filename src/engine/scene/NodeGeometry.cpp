/*
 * Works out rectangles and placement. Anchors, pivot, size delta, anchored position, scale and
 * rotation are the inputs; m_size and m_world are derived from them. Size is updated eagerly by
 * RefreshRect, which passes down to the children and then notifies components, while the world
 * transform is only marked stale and rebuilt when next asked for. A setter that alters placement
 * must therefore reach InvalidateWorld.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace Tavrelo {

namespace {

// A mirrored map counts as mirrored in x when its x axis points left, so that it needs no half turn.
Vec2 ScaleOf(const Affine& map) {
    Vec2 scale(std::hypot(map.xAxis.x, map.xAxis.y), std::hypot(map.yAxis.x, map.yAxis.y));
    // A negative determinant means one axis is flipped. Axes (-2, 0) and (0, 3) give the scale
    // (-2, 3); axes (2, 0) and (0, -3) give (2, -3).
    if (map.Determinant() < 0.0f) {
        (map.xAxis.x < 0.0f ? scale.x : scale.y) *= -1.0f;
    }
    return scale;
}

} // namespace

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min != m_anchorMin || max != m_anchorMax) {
        m_anchorMin = min;
        m_anchorMax = max;
        // Needed apart from RefreshRect, which returns early when the size is unchanged, though
        // the anchors may have moved the node.
        InvalidateWorld();
        RefreshRect();
    }
}

void Node::SetPivot(Vec2 pivot) {
    if (pivot != m_pivot) {
        m_pivot = pivot;
        RefreshRect(true);
    }
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (position != m_anchoredPosition) {
        m_anchoredPosition = position;
        InvalidateWorld();
    }
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    m_sizeDelta = sizeDelta;
    RefreshRect();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // Offsets 10 and 110 with a pivot of 0.5 give the position 60 and the size delta 100.
    SetAnchoredPosition(min + (max - min) * m_pivot);
    SetSizeDelta(max - min);
}

void Node::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorSpan());
}

void Node::SetWidth(float width) {
    SetSizeDelta({width - AnchorSpan().x, m_sizeDelta.y});
}

void Node::SetHeight(float height) {
    SetSizeDelta({m_sizeDelta.x, height - AnchorSpan().y});
}

void Node::Stretch() {
    SetAnchors(Vec2(0.0f), Vec2(1.0f));
    SetOffsets(Vec2(0.0f), Vec2(0.0f));
}

Rect Node::LocalRect() const {
    return {-m_size.x * m_pivot.x, -m_size.y * m_pivot.y, m_size.x, m_size.y};
}

Rect Node::WorldRect() const {
    const Affine& world = WorldTransform();
    const Vec2 centre = world.Apply(m_size * (0.5f - m_pivot));
    // Adds the extents of both sides along each world axis. A 100 by 50 node turned by 90 degrees
    // at scale 1 comes out 50 wide and 100 high.
    const float width = std::abs(world.xAxis.x * m_size.x) + std::abs(world.yAxis.x * m_size.y);
    const float height = std::abs(world.xAxis.y * m_size.x) + std::abs(world.yAxis.y * m_size.y);
    return {centre.x - width / 2.0f, centre.y - height / 2.0f, width, height};
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(m_parent ? m_parent->WorldToLocal(position) : position);
}

void Node::SetLocalScale(Vec2 scale) {
    if (scale != m_scale) {
        m_scale = scale;
        InvalidateWorld();
    }
}

Vec2 Node::WorldScale() const {
    return ScaleOf(WorldTransform());
}

void Node::SetRotation(float degrees) {
    if (degrees != m_rotation) {
        m_rotation = degrees;
        InvalidateWorld();
    }
}

const Affine& Node::WorldTransform() const {
    if (m_worldStale) {
        Affine local{{m_scale.x, 0.0f}, {0.0f, m_scale.y}, LocalPosition()};
        if (m_rotation != 0.0f) {
            const float cosine = std::cos(m_rotation * DEGREES_TO_RADIANS);
            const float sine = std::sin(m_rotation * DEGREES_TO_RADIANS);
            local.xAxis = Vec2(cosine, sine) * m_scale.x;
            local.yAxis = Vec2(-sine, cosine) * m_scale.y;
        }
        // The local map applies first, then the parent's. Asking the parent also refreshes any
        // stale ancestors.
        m_world = m_parent ? m_parent->WorldTransform() * local : local;
        m_worldStale = false;
    }
    return m_world;
}

void Node::SetWorldTransform(const Affine& world) {
    const Affine parentWorld = m_parent ? m_parent->WorldTransform() : Affine();
    // A parent scaled to zero has no inverse, so the local placement is left as it stands.
    if (parentWorld.Determinant() == 0.0f) {
        return;
    }
    const Affine local = parentWorld.Inverse() * world;
    SetLocalPosition(local.origin);
    SetLocalScale(ScaleOf(local));
    if (m_scale.x != 0.0f) {
        // Dividing by the signed scale removes the mirroring: an x axis of (-2, 0) with scale -2
        // points along (1, 0), an angle of 0. With a zero x scale there is no direction to read,
        // and the old rotation stays.
        const Vec2 direction = local.xAxis / m_scale.x;
        SetRotation(std::atan2(direction.y, direction.x) / DEGREES_TO_RADIANS);
    }
}

Vec2 Node::AnchorPoint() const {
    if (!m_parent) {
        return Vec2(0.0f);
    }
    // The pivot picks a point between the anchors. Under a parent 400 wide with pivot 0.5, anchors
    // 0 to 1 and an own pivot of 0.25 give 400 * (0.25 - 0.5) = -100.
    const Vec2 anchor = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    return m_parent->m_size * (anchor - m_parent->m_pivot);
}

Vec2 Node::AnchorSpan() const {
    return m_parent ? m_parent->m_size * (m_anchorMax - m_anchorMin) : Vec2(0.0f);
}

void Node::RefreshRect(bool pivotMoved) {
    const Vec2 size = AnchorSpan() + m_sizeDelta;
    if (size == m_size && !pivotMoved) {
        return;
    }
    // Set before the children refresh, since their AnchorSpan reads it. Children with coinciding
    // anchors keep their size and return early; InvalidateWorld has already covered any shift in
    // their position.
    m_size = size;
    InvalidateWorld();
    for (size_t index = 0; index < m_children.size(); ++index) {
        m_children[index]->RefreshRect();
    }
    NotifyComponents(&Component::OnRectChanged, "OnRectChanged");
    NotifyParent();
}

// Below a stale node all nodes are stale, since refreshing one refreshes its ancestors.
void Node::InvalidateWorld() {
    if (!m_worldStale) {
        m_worldStale = true;
        for (Node* child : m_children) {
            child->InvalidateWorld();
        }
    }
}

} // namespace Tavrelo
