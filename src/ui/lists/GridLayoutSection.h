// The flow layout's model. It speaks of the scroll axis as "along" and of the other as "across".
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"
#include "ui/lists/CollectionViewLayoutAttributes.h"

#include <vector>

namespace Tavrelo::CollectionView {

enum class RowType { Common, Last };
enum class AlignmentType { Left, Center, Right, Justify };

struct GridLayoutRow {
    int firstItem = 0;
    int itemCount = 0;
    // From the section's origin.
    Rect rowFrame;
};

struct GridLayoutItem {
    // From the section's origin. Only the size is given; ComputeLayout finds the place.
    Rect itemFrame;
};

// Fills rows across the content with one section's items, between its header and footer.
class GridLayoutSection {
public:
    std::vector<GridLayoutItem> items;
    Padding sectionMargins;
    float lineSpacing = 0;
    float interitemSpacing = 0;
    float headerDimension = 0;
    float footerDimension = 0;

    std::vector<GridLayoutRow> rows;
    Rect frame;
    // From the section's origin.
    Rect headerFrame;
    Rect footerFrame;

    // The dimension is the content's extent across; the section begins this far along.
    void ComputeLayout(bool isHorizontal, float dimension, AlignmentType alignment, float start);

    // The frames of the row's items, in order.
    std::vector<Rect> ItemRects(const GridLayoutRow& row) const;
    // -1 for an item of another section.
    int SectionItemIndexForItem(const GridLayoutItem& item) const;

private:
    int Across() const { return 1 - m_along; }
    float ExtentAcross(int item) const { return items[item].itemFrame.Size()[Across()]; }
    Rect FrameOf(float along, float across, float length, float breadth) const;

    int CountFitting(int firstItem, float available) const;
    void LayoutRowAndGenerateRects(GridLayoutRow& row, float available, AlignmentType alignment, float along);

    int m_along = 1;
};

struct GridLayoutInfo {
    // From its section's origin.
    const Rect& FrameForItemAtIndexPath(IndexPath indexPath) const {
        return sections.at(indexPath.section).items.at(indexPath.row).itemFrame;
    }

    bool isHorizontal = false;
    // The content's extent across.
    float dimension = 0;
    std::vector<GridLayoutSection> sections;
    Vec2 contentSize{};
};

} // namespace Tavrelo::CollectionView
