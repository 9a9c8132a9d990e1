#pragma once

#include "engine/ui/Layout.h"

namespace Tavrelo {

// Places the children that are shown, in their order, from the top left.
class LayoutGroup : public LayoutController, public LayoutContent {
public:
    const Padding& GetPadding() const { return m_padding; }
    void SetPadding(Padding padding);
    // Where the children go when they do not fill the group.
    void SetAlignment(Alignment alignment);

protected:
    // Valid until the next call.
    std::span<Node* const> Members();
    float InnerSize(int axis) const { return GetNode().Size()[axis] - m_padding.Along(axis); }
    // From the left or top edge to content of this size.
    float AlignedInset(int axis, float size) const;

private:
    Padding m_padding;
    Alignment m_alignment = Alignment::Center;
    std::vector<Node*> m_members;
};

// Own leaves a child's size alone. Preferred asks its text, group or LayoutElement, and squeezes those
// children when there is too little room. Fill gives each an equal share, and Spread centres each in such a
// share.
LUMFERN_ENUM(ChildSize, Own, Preferred, Fill, Spread);

// A row or a column.
class LineLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing);
    void SetChildWidth(ChildSize size);
    void SetChildHeight(ChildSize size);

    float PreferredSize(int axis) override;

protected:
    explicit LineLayoutGroup(int axis) : m_axis(axis) {}

    void PlaceChildren(int axis) override;

private:
    struct Wish {
        float size = 0;
        bool squeezable = false;
    };

    Wish WishOf(const Node& child, int axis) const;
    void PlaceAcross(int axis);
    void PlaceInShares();
    void PlaceInLine();

    int m_axis;
    float m_spacing = 0;
    std::array<ChildSize, 2> m_childSize{};
};

class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

// Rows of equal cells. Each row is aligned by itself, so a short last row can be centred.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vec2 size);
    void SetSpacing(Vec2 spacing);
    // 0 is as many as fit.
    void SetColumns(int columns);

    float PreferredSize(int axis) override;

protected:
    void PlaceChildren(int axis) override;

private:
    int ColumnCount() const;
    float SpanOf(int cells, int axis) const;

    Vec2 m_cellSize{100, 100};
    Vec2 m_spacing{0, 0};
    int m_columns = 0;
};

} // namespace Tavrelo
