/*
 * Turns drags, glides, scroll bars and calls from code into moves of one content node. The drag
 * handlers move it at once, while OnLateUpdate measures or spends the velocity, springs the
 * content back and then reports what has changed. The cached bounds go stale when the content
 * moves, so UpdateBounds runs before they are used and again after a move. Changes are found by
 * comparing with the state that UpdatePrevData saved, so a move made by code reaches listeners at
 * a later OnLateUpdate.
 */
#include "ui/lists/CustomScrollRect.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"

#include <glm/common.hpp>

namespace Tavrelo::Framework {

LUMFERN_COMPONENT(CustomScrollRect)
    .Field("content", &CustomScrollRect::SetContent)
    .Field("viewport", &CustomScrollRect::SetViewport)
    .Field("horizontal", &CustomScrollRect::horizontal)
    .Field("vertical", &CustomScrollRect::vertical)
    .Field("disableDrag", &CustomScrollRect::disableDrag)
    .Field("movementType", &CustomScrollRect::movementType)
    .Field("elasticity", &CustomScrollRect::elasticity)
    .Field("inertia", &CustomScrollRect::inertia)
    .Field("decelerationRate", &CustomScrollRect::decelerationRate)
    .Field("horizontalScrollBar", &CustomScrollRect::SetHorizontalScrollBar)
    .Field("verticalScrollBar", &CustomScrollRect::SetVerticalScrollBar);

namespace {

constexpr float SMALLEST_SCROLL = 0.01f;

// Shortens a pull past the edge, keeping its sign, so that it nears the view's size without
// reaching it. With a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    return std::copysign((1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize,
                         overStretching);
}

// One critically damped step, which never passes the target.
float SmoothTowards(float position, float target, float& speed, float smoothTime, float seconds) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * seconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = position - target;
    const float drift = (speed + omega * change) * seconds;
    const float next = target + (change + drift) * decay;
    speed = (speed - omega * drift) * decay;
    // A step that would reach or cross the target ends exactly on it, and the speed is cleared so
    // that the next step does not carry on past.
    if ((change < 0) != (next > target)) {
        return next;
    }
    speed = 0;
    return target;
}

// The upright box around a node, in the space of one of its ancestors. It is worked out step by step, since
// going through the world would add rounding noise, and fail while a page is scaled to nothing.
Rect BoundsWithin(const Node& node, const Node& ancestor) {
    Vec2 low = node.LocalRect().Min();
    Vec2 high = node.LocalRect().Max();
    for (const Node* step = &node; step && step != &ancestor; step = step->Parent()) {
        low = low * step->LocalScale() + step->LocalPosition();
        high = high * step->LocalScale() + step->LocalPosition();
    }
    return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

} // namespace

void CustomScrollRect::SetNormalizedPosition(Vec2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void CustomScrollRect::ScrollToStart() {
    // SetNormalizedPosition leaves the speed alone when the content is already in place, so a
    // glide has to be stopped here.
    velocity = {};
    SetNormalizedPosition({0, 1});
}

void CustomScrollRect::OnDragPossible(const PointerEvent&) {
    velocity = {};
}

void CustomScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (disableDrag || !m_content) {
        return;
    }
    UpdateBounds();
    m_pointerStartLocalCursor = Screen::ToLocal(ViewRect(), event.position);
    // OnDrag works from these starting points and not from its last result, so the elastic
    // shortening does not pile up from event to event.
    m_contentStartPosition = m_content->AnchoredPosition();
    m_dragging = true;
}

void CustomScrollRect::OnDrag(const PointerEvent& event) {
    if (disableDrag || !m_dragging || !m_content) {
        return;
    }
    UpdateBounds();
    Vec2 position =
        m_contentStartPosition + Screen::ToLocal(ViewRect(), event.position) - m_pointerStartLocalCursor;
    // The offset leads back to the edge, and Elastic then lets the content out again by the
    // shortened pull: with a view of 100, 30 past the edge becomes about 14.
    const Vec2 offset = CalculateOffset(position - m_content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        position -=
            Vec2(RubberDelta(offset.x, m_viewBounds.width), RubberDelta(offset.y, m_viewBounds.height));
    }
    SetContentAnchoredPosition(position);
}

void CustomScrollRect::OnEndDrag(const PointerEvent&) {
    m_dragging = false;
}

void CustomScrollRect::OnLateUpdate() {
    if (!m_content) {
        return;
    }
    RebuildLayoutIfPending();
    UpdateBounds();
    const float seconds = FrameLoop::DeltaSeconds();
    const Vec2 offset = CalculateOffset({});
    if (m_dragging) {
        if (inertia && seconds > 0) {
            // The previous position is the one last saved for reporting. The blend evens out
            // jerks: a frame of 0.02 seconds goes a fifth of the way to the measured speed, one of
            // 0.1 or longer all the way.
            const Vec2 measured = (m_content->AnchoredPosition() - m_prevContentPosition) / seconds;
            velocity = Lerp(velocity, measured, Clamp01(10 * seconds));
        }
    } else if (offset != Vec2(0) || velocity != Vec2(0)) {
        SpringBack(offset, seconds);
    }
    ReportChange(offset);
}

void CustomScrollRect::OnDisable() {
    m_hasRebuildLayout = false;
    m_dragging = false;
    velocity = {};
}

void CustomScrollRect::EnsureLayoutHasRebuilt() {
    Layout::Flush();
}

// The first layout after the view is enabled sets the bars and the starting point of what is reported, but
// reports nothing itself.
void CustomScrollRect::RebuildLayoutIfPending() {
    // The flag is set before the work, so a call that comes back here during the rebuild returns
    // at once.
    if (std::exchange(m_hasRebuildLayout, true)) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    UpdateScrollBars({});
    UpdatePrevData();
}

void CustomScrollRect::UpdateBounds() {
    m_viewBounds = ViewRect().LocalRect();
    if (m_content) {
        UpdateContentBounds();
    }
}

// A content that is smaller than the view counts as filling it, away from its pivot.
void CustomScrollRect::UpdateContentBounds() {
    const Rect content = BoundsWithin(*m_content, ViewRect());
    // With a view 100 high, a content 60 high and a pivot at the top, the box grows by 40
    // downwards.
    const Vec2 excess = glm::max(m_viewBounds.Size() - content.Size(), 0.0f);
    const Vec2 corner = content.Min() - excess * m_content->Pivot();
    m_contentBounds = {corner.x, corner.y, content.width + excess.x, content.height + excess.y};
}

float CustomScrollRect::GetNormalizedPosition(int axis) {
    UpdateBounds();
    const float hidden = m_contentBounds.Size()[axis] - m_viewBounds.Size()[axis];
    const float passed = m_viewBounds.Min()[axis] - m_contentBounds.Min()[axis];
    if (hidden <= SMALLEST_SCROLL) {
        return passed > SMALLEST_SCROLL ? 1 : 0;
    }
    // A content of 300 in a view of 100 hides 200, so with 50 of it below the view the result is
    // 0.25. Past an edge it falls outside 0 to 1.
    return passed / hidden;
}

void CustomScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!m_content) {
        return;
    }
    RebuildLayoutIfPending();
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hidden = m_contentBounds.Size()[axis] - m_viewBounds.Size()[axis];
    const float move = m_viewBounds.Min()[axis] - value * hidden - m_contentBounds.Min()[axis];
    // The negated test also returns for a NaN, which would otherwise end up in the content's
    // position.
    if (!(std::abs(move) > SMALLEST_SCROLL)) {
        return;
    }
    Vec2 position = m_content->AnchoredPosition();
    position[axis] += move;
    // This bypasses the horizontal and vertical switches, so code and bars can scroll an axis that
    // drags cannot.
    m_content->SetAnchoredPosition(position);
    velocity[axis] = 0;
    UpdateBounds();
}

void CustomScrollRect::SetContentAnchoredPosition(Vec2 position) {
    const Vec2 current = m_content->AnchoredPosition();
    m_content->SetAnchoredPosition({horizontal ? position.x : current.x, vertical ? position.y : current.y});
    UpdateBounds();
}

Vec2 CustomScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    for (int axis = 0; axis < 2 && movementType != MovementType::Unrestricted; ++axis) {
        // The content counts as no smaller than the view, so at most one gap is open. With the
        // view at 0 to 100 and the content at 0 to 300, a move of 30 opens a gap at the low end
        // and gives -30.
        const float gapAtMin = m_contentBounds.Min()[axis] + delta[axis] - m_viewBounds.Min()[axis];
        const float gapAtMax = m_viewBounds.Max()[axis] - m_contentBounds.Max()[axis] - delta[axis];
        if (Scrolls(axis) && gapAtMin > 0) {
            offset[axis] = -gapAtMin;
        } else if (Scrolls(axis) && gapAtMax > 0) {
            offset[axis] = gapAtMax;
        }
    }
    return offset;
}

void CustomScrollRect::SpringBack(Vec2 offset, float seconds) {
    const Vec2 current = m_content->AnchoredPosition();
    Vec2 position = current;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = velocity[axis];
        if (movementType == MovementType::Elastic && offset[axis] != 0) {
            position[axis] =
                SmoothTowards(current[axis], current[axis] + offset[axis], speed, elasticity, seconds);
        } else {
            // The power makes the loss independent of the frame rate: at 0.135, a speed of 1000 is
            // down to 135 after a second.
            speed = inertia ? speed * std::pow(decelerationRate, seconds) : 0;
            if (std::abs(speed) < 1) {
                speed = 0;
            }
            position[axis] += speed * seconds;
        }
    }
    // A step that ends at rest leaves the content where it is, to go on from there next frame.
    if (velocity == Vec2(0)) {
        return;
    }
    if (movementType == MovementType::Clamped) {
        position += CalculateOffset(position - current);
    }
    SetContentAnchoredPosition(position);
}

void CustomScrollRect::ReportChange(Vec2 offset) {
    const Vec2 position = m_content->AnchoredPosition();
    if (m_viewBounds == m_prevViewBounds && m_contentBounds == m_prevContentBounds &&
        position == m_prevContentPosition) {
        return;
    }
    // Saved before the listeners run, so a move that one of them makes still differs from the
    // saved state and is reported later.
    UpdatePrevData();
    UpdateScrollBars(offset);
    onValueChanged.Raise(NormalizedPosition());
}

void CustomScrollRect::UpdatePrevData() {
    m_prevViewBounds = m_viewBounds;
    m_prevContentBounds = m_contentBounds;
    m_prevContentPosition = m_content->AnchoredPosition();
}

void CustomScrollRect::ConnectScrollBar(int axis, Scrollbar* bar) {
    // The old bar is released first, so connecting the same bar again leaves one listener, and
    // null only disconnects.
    if (m_scrollBars[axis]) {
        m_scrollBars[axis]->onValueChanged.Remove(this);
    }
    m_scrollBars[axis] = bar;
    if (!bar) {
        return;
    }
    // A bar's value stops at its ends; hearing that back would cut the elastic edge short.
    bar->onValueChanged.Add(this, [this, axis](float value) {
        if (!m_updatingScrollBars) {
            SetNormalizedPosition(value, axis);
        }
    });
}

void CustomScrollRect::UpdateScrollBars(Vec2 offset) {
    m_updatingScrollBars = true;
    for (int axis = 0; axis < 2; ++axis) {
        if (!m_scrollBars[axis]) {
            continue;
        }
        const float content = m_contentBounds.Size()[axis];
        // Pulling past an edge shrinks the handle: a view of 100 on a content of 400 gives 0.25,
        // and 20 past the edge 0.2.
        m_scrollBars[axis]->SetSize(
            content > 0 ? (m_viewBounds.Size()[axis] - std::abs(offset[axis])) / content : 1);
        m_scrollBars[axis]->SetValue(GetNormalizedPosition(axis));
    }
    m_updatingScrollBars = false;
}

} // namespace Tavrelo::Framework
