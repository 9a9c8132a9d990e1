/*
 * Works lazily in three stages, each with its own mark: the item counts, the layout's preparation,
 * and the elements in one rectangle. Invalidate only clears the marks, and the next question does
 * the work. Asking for elements prepares the layout first; a flow layout then asks the view for
 * its counts, which leads back here and loads them from the data source.
 */
#include "ui/lists/CollectionViewData.h"

#include "ui/lists/CollectionView.h"

namespace Tavrelo::CollectionView {

void CollectionViewData::Invalidate() {
    m_itemCountsAreValid = false;
    m_layoutIsPrepared = false;
    m_validLayoutRect.reset();
}

void CollectionViewData::PrepareToLoadData() {
    if (m_layoutIsPrepared) {
        return;
    }
    m_layout.PrepareLayout();
    // The size is read after PrepareLayout, because the flow layout works it out there.
    m_contentSize = m_layout.CollectionViewContentSize();
    m_layoutIsPrepared = true;
}

int CollectionViewData::NumberOfSections() {
    ValidateItemCounts();
    return int(m_sectionItemCounts.size());
}

int CollectionViewData::NumberOfItemsInSection(int section) {
    return section >= 0 && section < NumberOfSections() ? m_sectionItemCounts[section] : 0;
}

int CollectionViewData::GlobalIndexForItemAtIndexPath(IndexPath indexPath) {
    // With sections of 3, 0 and 2 items, row 1 of section 2 gives 3 + 0 + 1 = 4. The row is not
    // checked against the section's count.
    return NumberOfItemsBeforeSection(indexPath.section) + indexPath.row;
}

std::optional<IndexPath> CollectionViewData::IndexPathForItemAtGlobalIndex(int index) {
    for (int section = 0; index >= 0 && section < NumberOfSections(); ++section) {
        if (index < m_sectionItemCounts[section]) {
            return IndexPath{index, section};
        }
        // Index 4 over counts of 3, 0 and 2 becomes 1, stays 1 past the empty section, and ends as
        // row 1 of section 2.
        index -= m_sectionItemCounts[section];
    }
    return std::nullopt;
}

Rect CollectionViewData::CollectionViewContentRect() {
    PrepareToLoadData();
    return {0, 0, m_contentSize.x, m_contentSize.y};
}

void CollectionViewData::ValidateLayoutInRect(const Rect& rect) {
    PrepareToLoadData();
    // An empty optional differs from every rectangle, so the first question after Invalidate
    // always reaches the layout.
    if (m_validLayoutRect != rect) {
        m_cachedLayoutAttributesInRect = m_layout.LayoutAttributesForElementsInRect(rect);
        std::erase_if(m_cachedLayoutAttributesInRect, [](const CollectionViewLayoutAttributes& attributes) {
            return attributes.elementCategory == CollectionViewItemType::None;
        });
        m_validLayoutRect = rect;
    }
}

const std::vector<CollectionViewLayoutAttributes>&
CollectionViewData::LayoutAttributesForElementsInRect(const Rect& rect) {
    ValidateLayoutInRect(rect);
    return m_cachedLayoutAttributesInRect;
}

std::string CollectionViewData::ToString() {
    return fmt::format("[CollectionViewData]: numberOfItems={0}, numberOfSections={1}", NumberOfItems(),
                       NumberOfSections());
}

void CollectionViewData::ValidateItemCounts() {
    if (!m_itemCountsAreValid) {
        UpdateItemCounts();
    }
}

void CollectionViewData::UpdateItemCounts() {
    ICollectionViewDataSource* source = m_collectionView.DataSource();
    const int sections = source ? source->NumberOfSections(m_collectionView) : 0;
    m_sectionItemCounts.clear();
    for (int section = 0; section < sections; ++section) {
        // A negative count would make the sums in CountBefore shrink.
        m_sectionItemCounts.push_back(std::max(0, source->NumberOfItemsInSection(section, m_collectionView)));
    }
    m_itemCountsAreValid = true;
}

int CollectionViewData::CountBefore(int section) {
    int count = 0;
    for (int earlier = 0; earlier < section; ++earlier) {
        count += NumberOfItemsInSection(earlier);
    }
    return count;
}

} // namespace Tavrelo::CollectionView
