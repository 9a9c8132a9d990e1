/*
 * Builds the placements and keys of a list's elements, and the records of changes to its items.
 * The factories fill in only path, kind and category, so the frame is left for the caller to set.
 * A key takes just those three from a placement, so an element that moves or fades keeps its key.
 */
#include "ui/lists/CollectionViewLayoutAttributes.h"

namespace Tavrelo::CollectionView {

std::string IndexPath::ToString() const {
    return fmt::format("row:{0}, section:{1}", row, section);
}

CollectionViewLayoutAttributes CollectionViewLayoutAttributes::LayoutAttributesForCell(IndexPath indexPath) {
    return {.indexPath = indexPath,
            .elementKind = CollectionViewItemKey::CollectionElementKindCell,
            .elementCategory = CollectionViewItemType::Cell};
}

CollectionViewLayoutAttributes
CollectionViewLayoutAttributes::LayoutAttributesForSupplementaryView(std::string kind, IndexPath indexPath) {
    return {.indexPath = indexPath,
            .elementKind = std::move(kind),
            .elementCategory = CollectionViewItemType::SupplementaryView};
}

CollectionViewLayoutAttributes
CollectionViewLayoutAttributes::LayoutAttributesForDecorationView(std::string kind, IndexPath indexPath) {
    return {.indexPath = indexPath,
            .elementKind = std::move(kind),
            .elementCategory = CollectionViewItemType::DecorationView};
}

CollectionViewItemKey CollectionViewItemKey::CollectionViewItemKeyForLayoutAttributes(
    const CollectionViewLayoutAttributes& attributes) {
    return {attributes.elementCategory, attributes.indexPath, attributes.elementKind};
}

CollectionViewItemKey CollectionViewItemKey::CollectionItemKeyForCellWithIndexPath(IndexPath indexPath) {
    // Equals the key made from the result of LayoutAttributesForCell for the same path, so a cell
    // can be looked up without its placement.
    return {CollectionViewItemType::Cell, indexPath, CollectionElementKindCell};
}

CollectionViewUpdateItem::CollectionViewUpdateItem(std::optional<IndexPath> before,
                                                   std::optional<IndexPath> after,
                                                   CollectionUpdateAction action)
    : indexPathBeforeUpdate(before), indexPathAfterUpdate(after), updateAction(action) {}

CollectionViewUpdateItem::CollectionViewUpdateItem(IndexPath indexPath, CollectionUpdateAction action) {
    // A reload sets both paths, to the same place.
    if (action == CollectionUpdateAction::Delete || action == CollectionUpdateAction::Reload) {
        indexPathBeforeUpdate = indexPath;
    }
    if (action == CollectionUpdateAction::Insert || action == CollectionUpdateAction::Reload) {
        indexPathAfterUpdate = indexPath;
    }
    // Move and None set neither path here, so the action stays None; a move needs the constructor
    // that takes both paths.
    if (indexPathBeforeUpdate || indexPathAfterUpdate) {
        updateAction = action;
    }
}

} // namespace Tavrelo::CollectionView
