// The addresses and placements of a collection view's elements.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace Tavrelo::CollectionView {

// A section's header and footer have row 0.
struct IndexPath {
    int row = 0;
    int section = 0;

    std::string ToString() const;
    auto operator<=>(const IndexPath&) const = default;
};

enum class CollectionViewItemType { None, Cell, SupplementaryView, DecorationView };

// Frames are measured from the content's top left corner, y down.
struct CollectionViewLayoutAttributes {
    Rect frame;
    float alpha = 1;
    bool hidden = false;
    IndexPath indexPath;
    std::string elementKind;
    CollectionViewItemType elementCategory = CollectionViewItemType::None;

    static CollectionViewLayoutAttributes LayoutAttributesForCell(IndexPath indexPath);
    static CollectionViewLayoutAttributes LayoutAttributesForSupplementaryView(std::string kind,
                                                                               IndexPath indexPath);
    static CollectionViewLayoutAttributes LayoutAttributesForDecorationView(std::string kind,
                                                                            IndexPath indexPath);

    bool operator==(const CollectionViewLayoutAttributes&) const = default;
};

// The identity of a shown element.
struct CollectionViewItemKey {
    static constexpr const char* CollectionElementKindCell = "CollectionElementKindCell";

    CollectionViewItemType type = CollectionViewItemType::None;
    IndexPath indexPath;
    std::string identifier;

    static CollectionViewItemKey
    CollectionViewItemKeyForLayoutAttributes(const CollectionViewLayoutAttributes& attributes);
    static CollectionViewItemKey CollectionItemKeyForCellWithIndexPath(IndexPath indexPath);

    bool operator==(const CollectionViewItemKey&) const = default;
};

enum class CollectionUpdateAction { None, Insert, Delete, Reload, Move };

// One change to a collection's items.
struct CollectionViewUpdateItem {
    CollectionViewUpdateItem(std::optional<IndexPath> before, std::optional<IndexPath> after,
                             CollectionUpdateAction action);
    // For an insertion, a deletion or a reload.
    CollectionViewUpdateItem(IndexPath indexPath, CollectionUpdateAction action);

    std::optional<IndexPath> indexPathBeforeUpdate;
    std::optional<IndexPath> indexPathAfterUpdate;
    CollectionUpdateAction updateAction = CollectionUpdateAction::None;
};

} // namespace Tavrelo::CollectionView

namespace Tavrelo::Game {
using ::Tavrelo::CollectionView::CollectionViewLayoutAttributes;
using ::Tavrelo::CollectionView::IndexPath;
} // namespace Tavrelo::Game
