/*
 * Splits a section's items into rows and places them, working in lengths along the scroll
 * direction and across it. ComputeLayout sets m_along first, because FrameOf needs it to turn
 * these into x and y. Item sizes are input and are kept while positions are overwritten, so the
 * layout can be computed again. Rows, header and footer are measured from the section's own start,
 * and only the section's frame includes the start passed in.
 */
#include "ui/lists/GridLayoutSection.h"

namespace Tavrelo::CollectionView {

namespace {

// A width that came through the canvas's scaling may be a hair short of what it was authored as.
constexpr float ROW_TOLERANCE = 0.001f;

} // namespace

void GridLayoutSection::ComputeLayout(bool isHorizontal, float dimension, AlignmentType alignment,
                                      float start) {
    m_along = isHorizontal ? 0 : 1;
    const float available = dimension - sectionMargins.Along(Across());
    headerFrame = FrameOf(0, 0, headerDimension, dimension);

    float along = headerDimension + sectionMargins.Before(m_along);
    float breadth = 0;
    rows.clear();
    // CountFitting returns at least 1, so the loop moves on even when an item is wider than the
    // row.
    for (int first = 0; first < std::ssize(items); first += rows.back().itemCount) {
        GridLayoutRow& row = rows.emplace_back(GridLayoutRow{first, CountFitting(first, available)});
        LayoutRowAndGenerateRects(row, available, alignment, along);
        along += row.rowFrame.Size()[m_along] + lineSpacing;
        breadth = std::max(breadth, row.rowFrame.Size()[Across()]);
    }
    along += (isHorizontal ? sectionMargins.right : sectionMargins.bottom) - lineSpacing;
    footerFrame = FrameOf(along, 0, footerDimension, dimension);
    frame = FrameOf(start, 0, along + footerDimension, breadth);
}

std::vector<Rect> GridLayoutSection::ItemRects(const GridLayoutRow& row) const {
    std::vector<Rect> frames;
    for (const GridLayoutItem& item : std::span(items).subspan(row.firstItem, row.itemCount)) {
        frames.push_back(item.itemFrame);
    }
    return frames;
}

int GridLayoutSection::SectionItemIndexForItem(const GridLayoutItem& item) const {
    // Items are matched by address, so a copy of an item gives -1.
    const auto found =
        std::ranges::find_if(items, [&item](const GridLayoutItem& own) { return &own == &item; });
    return found == items.end() ? -1 : int(found - items.begin());
}

Rect GridLayoutSection::FrameOf(float along, float across, float length, float breadth) const {
    return m_along == 0 ? Rect{along, across, length, breadth} : Rect{across, along, breadth, length};
}

int GridLayoutSection::CountFitting(int firstItem, float available) const {
    float remaining = available - ExtentAcross(firstItem);
    int next = firstItem + 1;
    for (; next < std::ssize(items); ++next) {
        // With 100 available, items of 30 and a spacing of 5, the remainder goes 70, 35, 0, and a
        // fourth item would make it -35, so three fit.
        remaining -= ExtentAcross(next) + interitemSpacing;
        if (remaining < -ROW_TOLERANCE) {
            break;
        }
    }
    return next - firstItem;
}

void GridLayoutSection::LayoutRowAndGenerateRects(GridLayoutRow& row, float available,
                                                  AlignmentType alignment, float along) {
    // A short row is padded with copies of its last item, so that it keeps the columns of a full one.
    float free = available;
    int used = 0;
    while (true) {
        const float extent = ExtentAcross(row.firstItem + std::min(used, row.itemCount - 1));
        const float need = used == 0 ? extent : extent + interitemSpacing;
        // Copies that take no room would fit for ever, so padding stops at them.
        if (free + ROW_TOLERANCE < need || (used >= row.itemCount && need <= ROW_TOLERANCE)) {
            break;
        }
        free -= need;
        ++used;
    }

    const bool justified = alignment == AlignmentType::Justify;
    // The copies count as columns too. With 100 available, items of 30 and no spacing, three
    // columns leave 10 and the gap is 5, so a row of two items puts them at 0 and 35.
    const float gap = justified && used > 1 ? free / (used - 1) : 0;
    float position = 0;
    // Only a vertically scrolling list shifts its rows; a justified single column is centred,
    // having no gaps to widen.
    if (m_along == 1 && (alignment == AlignmentType::Center || (justified && used == 1))) {
        position = free / 2;
    } else if (m_along == 1 && alignment == AlignmentType::Right) {
        position = free;
    }

    const float margin = sectionMargins.Before(Across());
    float length = 0;
    float breadth = 0;
    for (GridLayoutItem& item : std::span(items).subspan(row.firstItem, row.itemCount)) {
        const Vec2 size = item.itemFrame.Size();
        item.itemFrame = FrameOf(along, margin + position, size[m_along], size[Across()]);
        // The longest item sets the row's length, so the next row starts clear of it.
        length = std::max(length, size[m_along]);
        breadth = std::max(breadth, position + size[Across()]);
        position += size[Across()] + interitemSpacing + gap;
    }
    row.rowFrame = FrameOf(along, margin, length, breadth);
}

} // namespace Tavrelo::CollectionView
