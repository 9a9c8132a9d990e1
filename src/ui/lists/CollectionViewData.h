#pragma once

#include "ui/lists/CollectionViewLayout.h"

namespace Tavrelo::CollectionView {

// Remembers a collection view's counts, content size and visible elements until they are invalidated.
class CollectionViewData {
public:
    CollectionViewData(CollectionView& view, CollectionViewLayout& layout)
        : m_collectionView(view), m_layout(layout) {}

    void Invalidate();
    void PrepareToLoadData();

    int NumberOfSections();
    int NumberOfItems() { return CountBefore(NumberOfSections()); }
    // 0 for a section that does not exist.
    int NumberOfItemsInSection(int section);
    int NumberOfItemsBeforeSection(int section) {
        return CountBefore(std::min(section, NumberOfSections() - 1));
    }
    int GlobalIndexForItemAtIndexPath(IndexPath indexPath);
    std::optional<IndexPath> IndexPathForItemAtGlobalIndex(int index);

    Rect CollectionViewContentRect();
    // The layout is asked only when the rectangle differs from the last.
    const std::vector<CollectionViewLayoutAttributes>& LayoutAttributesForElementsInRect(const Rect& rect);

    std::string ToString();

private:
    void ValidateItemCounts();
    void UpdateItemCounts();
    void ValidateLayoutInRect(const Rect& rect);
    int CountBefore(int section);

    CollectionView& m_collectionView;
    CollectionViewLayout& m_layout;
    std::vector<int> m_sectionItemCounts;
    std::vector<CollectionViewLayoutAttributes> m_cachedLayoutAttributesInRect;
    std::optional<Rect> m_validLayoutRect;
    Vec2 m_contentSize{};
    bool m_itemCountsAreValid = false;
    bool m_layoutIsPrepared = false;
};

} // namespace Tavrelo::CollectionView
