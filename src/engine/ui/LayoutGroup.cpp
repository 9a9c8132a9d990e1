/*
 * Works out how large rows, columns and grids would like to be, and places their children one axis
 * at a time. Both jobs start from Members, the filtered list of children. A line takes each
 * child's wish from WishOf and places it along its own axis in shares or end to end, and across
 * that axis one child at a time. A grid derives all from its cell size and column count. Positions
 * go out through Layout::PlaceFromEdge, and each setter marks the layout dirty.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Registry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"

namespace Tavrelo {

LUMFERN_COMPONENT(LayoutGroup)
    .Field("padding", &LayoutGroup::SetPadding)
    .Field("align", &LayoutGroup::SetAlignment);
LUMFERN_COMPONENT(LineLayoutGroup)
    .Field("spacing", &LineLayoutGroup::SetSpacing)
    .Field("childWidth", &LineLayoutGroup::SetChildWidth)
    .Field("childHeight", &LineLayoutGroup::SetChildHeight);
LUMFERN_COMPONENT(HorizontalLayoutGroup);
LUMFERN_COMPONENT(VerticalLayoutGroup);
LUMFERN_COMPONENT(GridLayoutGroup)
    .Field("cell", &GridLayoutGroup::SetCellSize)
    .Field("spacing", &GridLayoutGroup::SetSpacing)
    .Field("columns", &GridLayoutGroup::SetColumns);

void LayoutGroup::SetPadding(Padding padding) {
    m_padding = padding;
    SetLayoutDirty();
}

void LayoutGroup::SetAlignment(Alignment alignment) {
    m_alignment = alignment;
    SetLayoutDirty();
}

// The list is rebuilt in a vector that the group keeps, so a second call on the same group
// overwrites the span from the first. Inactive children and those with IgnoreLayout set take no
// room at all.
std::span<Node* const> LayoutGroup::Members() {
    m_members.clear();
    for (Node* child : GetNode().ChildSpan()) {
        const LayoutElement* element = child->Get<LayoutElement>();
        if (child->ActiveSelf() && !(element && element->IgnoreLayout())) {
            m_members.push_back(child);
        }
    }
    return m_members;
}

// The spare room is split by the alignment's fraction. With 10 of padding before, an inner size of
// 200, content of 120 and a fraction of 0.5, the inset is 10 + 80 * 0.5 = 50. Content larger than
// the group makes the spare room negative, so it sticks out by the same fraction.
float LayoutGroup::AlignedInset(int axis, float size) const {
    return m_padding.Before(axis) + (InnerSize(axis) - size) * SpareRoomBefore(m_alignment)[axis];
}

void LineLayoutGroup::SetSpacing(float spacing) {
    m_spacing = spacing;
    SetLayoutDirty();
}

void LineLayoutGroup::SetChildWidth(ChildSize size) {
    m_childSize[0] = size;
    SetLayoutDirty();
}

void LineLayoutGroup::SetChildHeight(ChildSize size) {
    m_childSize[1] = size;
    SetLayoutDirty();
}

// A ContentSizeFitter that gives a size comes before the group's own setting, and such a size is
// never squeezed. Only a size found through Preferred is squeezable; when there is none, the child
// keeps its present size.
LineLayoutGroup::Wish LineLayoutGroup::WishOf(const Node& child, int axis) const {
    const ContentSizeFitter* fitter = child.Get<ContentSizeFitter>();
    if (const std::optional<float> fitted = fitter ? fitter->FittedSize(axis) : std::nullopt) {
        return {*fitted, false};
    }
    if (m_childSize[axis] == ChildSize::Preferred) {
        if (const std::optional<float> preferred = Layout::PreferredSize(child, axis)) {
            return {*preferred, true};
        }
    }
    return {child.Size()[axis], false};
}

float LineLayoutGroup::PreferredSize(int axis) {
    const std::span<Node* const> members = Members();
    float size = 0;
    for (const Node* child : members) {
        const float wish = WishOf(*child, axis).size;
        // Sizes add up along the line, while across it the largest child decides. Children of 100
        // and 50 with a spacing of 10 give 160 along the line.
        size = axis == m_axis ? size + wish : std::max(size, wish);
    }
    // The size is unsigned, so subtracting one from an empty list would wrap round to a huge
    // number.
    if (axis == m_axis && !members.empty()) {
        size += m_spacing * (members.size() - 1);
    }
    return size + GetPadding().Along(axis);
}

void LineLayoutGroup::PlaceChildren(int axis) {
    if (axis != m_axis) {
        PlaceAcross(axis);
    } else if (m_childSize[axis] == ChildSize::Fill || m_childSize[axis] == ChildSize::Spread) {
        PlaceInShares();
    } else {
        PlaceInLine();
    }
}

void LineLayoutGroup::PlaceAcross(int axis) {
    for (Node* child : Members()) {
        const Wish wish = WishOf(*child, axis);
        // Across the line each child has the whole inner size to itself, so a squeezable wish is
        // cut to that size rather than scaled with the others. Spread has no shares here and acts
        // as Own does.
        const bool fills =
            m_childSize[axis] == ChildSize::Fill || (wish.squeezable && wish.size > InnerSize(axis));
        const float size = fills ? InnerSize(axis) : wish.size;
        Layout::PlaceFromEdge(*child, axis, AlignedInset(axis, size), size);
    }
}

void LineLayoutGroup::PlaceInShares() {
    const std::span<Node* const> members = Members();
    float inset = GetPadding().Before(m_axis);
    for (Node* child : members) {
        // One spacing is added before dividing because n children have only n - 1 gaps. An inner
        // size of 320 with three children and a spacing of 10 gives 330 / 3 - 10 = 100 each.
        const float share = (InnerSize(m_axis) + m_spacing) / members.size() - m_spacing;
        const float size = m_childSize[m_axis] == ChildSize::Fill ? share : WishOf(*child, m_axis).size;
        Layout::PlaceFromEdge(*child, m_axis, inset + (share - size) / 2, size);
        inset += share + m_spacing;
    }
}

void LineLayoutGroup::PlaceInLine() {
    const std::span<Node* const> members = Members();
    // Starts one spacing short, as the loop adds one for each child and the last has no gap after
    // it.
    float fixed = -m_spacing;
    float squeezable = 0;
    for (const Node* child : members) {
        const Wish wish = WishOf(*child, m_axis);
        (wish.squeezable ? squeezable : fixed) += wish.size;
        fixed += m_spacing;
    }
    // Only squeezable children give way. With 300 of room, a spacing of 10, one fixed child of 100
    // and two squeezable ones of 120, fixed is 120 and the factor is (300 - 120) / 240 = 0.75, so
    // those two get 90 each. The clamp stops them from growing into spare room or going negative.
    const float squeeze =
        squeezable > 0 ? std::clamp((InnerSize(m_axis) - fixed) / squeezable, 0.0f, 1.0f) : 1;

    float inset = AlignedInset(m_axis, fixed + squeezable * squeeze);
    for (Node* child : members) {
        const Wish wish = WishOf(*child, m_axis);
        const float size = wish.squeezable ? wish.size * squeeze : wish.size;
        Layout::PlaceFromEdge(*child, m_axis, inset, size);
        inset += size + m_spacing;
    }
}

void GridLayoutGroup::SetCellSize(Vec2 size) {
    m_cellSize = size;
    SetLayoutDirty();
}

void GridLayoutGroup::SetSpacing(Vec2 spacing) {
    m_spacing = spacing;
    SetLayoutDirty();
}

void GridLayoutGroup::SetColumns(int columns) {
    m_columns = columns;
    SetLayoutDirty();
}

int GridLayoutGroup::ColumnCount() const {
    constexpr float ROUNDING_SLACK = 0.01f;
    if (m_columns > 0) {
        return m_columns;
    }
    // At least 1, so that cells and spacing of zero cannot cause a division by zero.
    const float step = std::max(m_cellSize.x + m_spacing.x, 1.0f);
    // The added spacing makes up for the last column having no gap after it: 320 of room with
    // cells of 100 and a spacing of 10 gives 330 / 110 = 3. The slack keeps a tiny rounding loss
    // from dropping a column, and a group narrower than one cell still gets one.
    return std::max(1, int((InnerSize(0) + m_spacing.x + ROUNDING_SLACK) / step));
}

float GridLayoutGroup::SpanOf(int cells, int axis) const {
    return cells > 0 ? cells * m_cellSize[axis] + (cells - 1) * m_spacing[axis] : 0;
}

float GridLayoutGroup::PreferredSize(int axis) {
    const int count = int(Members().size());
    const int columns = ColumnCount();
    // The division rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. When the columns
    // are not set, they follow from the group's present width, so the height is right only once
    // the width is settled.
    return SpanOf(axis == 0 ? std::min(count, columns) : (count + columns - 1) / columns, axis) +
           GetPadding().Along(axis);
}

void GridLayoutGroup::PlaceChildren(int axis) {
    const std::span<Node* const> members = Members();
    const int count = int(members.size());
    const int columns = ColumnCount();
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Across, this counts the cells in this child's own row, so that each row is aligned by
        // itself: with 7 children in 3 columns the last row has 1. Down, it counts all the rows,
        // which are aligned as one block.
        const int cells =
            axis == 0 ? std::min(columns, count - row * columns) : (count + columns - 1) / columns;
        const int place = axis == 0 ? i % columns : row;
        const float inset =
            AlignedInset(axis, SpanOf(cells, axis)) + place * (m_cellSize[axis] + m_spacing[axis]);
        Layout::PlaceFromEdge(*members[i], axis, inset, m_cellSize[axis]);
    }
}

} // namespace Tavrelo
