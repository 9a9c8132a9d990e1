#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/input/PointerEvent.h"
#include "framework/Namespaces.h"

namespace Tavrelo {
class Scrollbar;
}

namespace Tavrelo::Framework {

LUMFERN_ENUM(MovementType, Unrestricted, Elastic, Clamped);
LUMFERN_ENUM(ScrollbarVisibility, Permanent, AutoHide, AutoHideAndExpandViewport);

// Moves a content node inside a viewport: dragged, gliding on, and springing back from past an edge.
class CustomScrollRect : public Component, public DragHandler {
public:
    // With the normalised position.
    Event<Vec2> onValueChanged;

    bool horizontal = true;
    bool vertical = true;
    // A press still stops the gliding.
    bool disableDrag = false;
    MovementType movementType = MovementType::Elastic;
    // The seconds that springing back takes, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of the velocity that is left after a second.
    float decelerationRate = 0.135f;
    // In units a second.
    Vec2 velocity{};
    ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;

    Node* Content() const { return m_content.Get(); }
    void SetContent(Node* content) { m_content = content; }
    void SetViewport(Node* viewport) { m_viewport = viewport; }
    // The viewport, or this node when there is none.
    Node& ViewRect() const { return m_viewport ? *m_viewport : GetNode(); }
    void SetHorizontalScrollBar(Scrollbar* bar) { ConnectScrollBar(0, bar); }
    void SetVerticalScrollBar(Scrollbar* bar) { ConnectScrollBar(1, bar); }

    // In the viewport's space. The content's are never smaller than the view's.
    const Rect& ViewBounds() const { return m_viewBounds; }
    const Rect& ContentBounds() const { return m_contentBounds; }

    // 0 is the left or the bottom, 1 the right or the top.
    float HorizontalNormalizedPosition() { return GetNormalizedPosition(0); }
    float VerticalNormalizedPosition() { return GetNormalizedPosition(1); }
    Vec2 NormalizedPosition() { return {GetNormalizedPosition(0), GetNormalizedPosition(1)}; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void SetNormalizedPosition(Vec2 value);
    void ScrollToStart();
    bool IsDragging() const { return m_dragging; }

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

    // Gives the content the size that it should have by now.
    virtual void EnsureLayoutHasRebuilt();
    void UpdateBounds();

private:
    void RebuildLayoutIfPending();
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void UpdateContentBounds();
    float GetNormalizedPosition(int axis);
    void SetNormalizedPosition(float value, int axis);
    void SetContentAnchoredPosition(Vec2 position);

    // What would bring the content back inside the view after it has moved this far.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SpringBack(Vec2 offset, float seconds);
    void ReportChange(Vec2 offset);
    void UpdatePrevData();

    void ConnectScrollBar(int axis, Scrollbar* bar);
    void UpdateScrollBars(Vec2 offset);

    Ref<Node> m_content;
    Ref<Node> m_viewport;
    std::array<Ref<Scrollbar>, 2> m_scrollBars;
    Rect m_viewBounds;
    Rect m_contentBounds;
    Rect m_prevViewBounds;
    Rect m_prevContentBounds;
    Vec2 m_prevContentPosition{};
    Vec2 m_pointerStartLocalCursor{};
    Vec2 m_contentStartPosition{};
    bool m_dragging = false;
    bool m_hasRebuildLayout = false;
    bool m_updatingScrollBars = false;
};

} // namespace Tavrelo::Framework
