// What a collection view asks of its page. ListSource answers all of it for the usual list.
#pragma once

#include "engine/ui/Alignment.h"
#include "ui/lists/CollectionViewLayoutAttributes.h"

namespace Tavrelo::CollectionView {

class CollectionReusableView;
class CollectionView;
class CollectionViewCell;
class CollectionViewLayout;

// CollectionViewData keeps both counts until it is invalidated, so a change in them is not noticed
// before that.
class ICollectionViewDataSource {
public:
    virtual ~ICollectionViewDataSource() = default;

    virtual int NumberOfSections(CollectionView&) { return 1; }
    // A number below zero is taken as an empty section.
    virtual int NumberOfItemsInSection(int section, CollectionView& view) = 0;
    // The result is a reference, so there has to be a cell for each item that was counted.
    virtual CollectionViewCell& CellForItemAtIndexPath(IndexPath indexPath, CollectionView& view) = 0;
    // Null leaves the header's or footer's room empty.
    virtual CollectionReusableView* ViewForSupplementaryElement(const std::string& /*kind*/, IndexPath,
                                                                CollectionView&) {
        return nullptr;
    }
};

class ICollectionViewDelegate {
public:
    virtual ~ICollectionViewDelegate() = default;
};

// CollectionViewFlowLayout finds this through a dynamic_cast of the view's delegate and throws
// when the delegate is of another kind.
class ICollectionViewDelegateFlowLayout : public ICollectionViewDelegate {
public:
    // The flow layout calls this for each item whenever it is prepared, not just for those in
    // view, so slow work here is felt in long lists.
    virtual Vec2 SizeForItemAtIndexPath(CollectionView& view, CollectionViewLayout& layout,
                                        IndexPath indexPath) = 0;
    virtual Padding InsetForSectionAtIndex(CollectionView&, CollectionViewLayout&, int /*section*/) {
        return {};
    }
    virtual float MinimumLineSpacingForSectionAtIndex(CollectionView&, CollectionViewLayout&, int) {
        return 0;
    }
    virtual float MinimumInteritemSpacingForSectionAtIndex(CollectionView&, CollectionViewLayout&, int) {
        return 0;
    }
    // The flow layout uses only the side along the scrolling: y in a vertical list, x in a
    // horizontal one.
    virtual Vec2 ReferenceSizeForHeaderInSection(CollectionView&, CollectionViewLayout&, int) { return {}; }
    virtual Vec2 ReferenceSizeForFooterInSection(CollectionView&, CollectionViewLayout&, int) { return {}; }
};

} // namespace Tavrelo::CollectionView

namespace Tavrelo::Game {
using ::Tavrelo::CollectionView::ICollectionViewDataSource;
using ::Tavrelo::CollectionView::ICollectionViewDelegate;
using ::Tavrelo::CollectionView::ICollectionViewDelegateFlowLayout;
} // namespace Tavrelo::Game
