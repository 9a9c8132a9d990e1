#pragma once

#include "ui/lists/CollectionViewLayout.h"
#include "ui/lists/GridLayoutSection.h"

namespace Tavrelo::CollectionView {

enum class ScrollDirection { Vertical, Horizontal };

// Puts each section's items in rows across the content, one row after another. Sizes and spacings come from
// the view's delegate, an ICollectionViewDelegateFlowLayout.
class CollectionViewFlowLayout : public CollectionViewLayout {
public:
    static constexpr const char* CollectionElementKindSectionHeader = "UICollectionElementKindSectionHeader";
    static constexpr const char* CollectionElementKindSectionFooter = "UICollectionElementKindSectionFooter";

    explicit CollectionViewFlowLayout(ScrollDirection direction = ScrollDirection::Vertical)
        : scrollDirection(direction) {}

    ScrollDirection scrollDirection;
    // A row is laid out before the next is begun, so every row counts as the last.
    std::map<RowType, AlignmentType> rowAlignmentOptions{{RowType::Common, AlignmentType::Center},
                                                         {RowType::Last, AlignmentType::Justify}};

    bool IsHorizontal() const override { return scrollDirection == ScrollDirection::Horizontal; }
    Vec2 CollectionViewContentSize() override;
    void PrepareLayout() override;
    std::vector<Attributes> LayoutAttributesForElementsInRect(const Rect& rect) override;
    Attributes LayoutAttributesForItemAtIndexPath(IndexPath indexPath) override;
    std::optional<Attributes> LayoutAttributesForSupplementaryView(const std::string& kind,
                                                                   IndexPath indexPath) override;

private:
    const GridLayoutInfo& Model();
    GridLayoutSection GetSizingInfos(int section);
    void FetchItemsInfo(GridLayoutInfo& model);
    // Lays the sections out, one after another.
    void UpdateItemsLayout(GridLayoutInfo& model) const;

    std::optional<GridLayoutInfo> m_gridLayoutInfo;
};

} // namespace Tavrelo::CollectionView

namespace Tavrelo::Game {
using ::Tavrelo::CollectionView::AlignmentType;
using ::Tavrelo::CollectionView::CollectionViewFlowLayout;
using ::Tavrelo::CollectionView::RowType;
using ::Tavrelo::CollectionView::ScrollDirection;
} // namespace Tavrelo::Game
