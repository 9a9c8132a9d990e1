#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Alignment.h"

namespace Tavrelo {

// Content that knows how large it would like to be. Axis 0 is the width and axis 1 the height, which is asked
// for once the width is settled.
struct LayoutContent {
    virtual float PreferredSize(int axis) = 0;
};

// A component that sizes its own node or places its children.
class LayoutController : public Component {
protected:
    friend class Layout;

    virtual void FitSelf(int /*axis*/) {}
    virtual void PlaceChildren(int /*axis*/) {}

    void SetLayoutDirty();
    void OnEnable() override { SetLayoutDirty(); }
    void OnRectChanged() override { SetLayoutDirty(); }
    void OnChildrenChanged() override { SetLayoutDirty(); }

private:
    bool m_layoutDirty = false;
};

// Runs the controllers whose nodes have changed, once a frame.
class Layout {
public:
    // The node's content would now like another size.
    static void MarkDirty(Node& node);
    // Does now what is pending, for code that measures what it has just changed.
    static void Flush();

    // From the node's LayoutElement or its content; none when it has neither.
    static std::optional<float> PreferredSize(const Node& node, int axis);
    // Anchors the node to its parent's left or top edge, and places it this far from there.
    static void PlaceFromEdge(Node& node, int axis, float inset, float size);

private:
    static void Arrange(Node& node, int axis);
    static void MarkClean(Node& node);
};

} // namespace Tavrelo
