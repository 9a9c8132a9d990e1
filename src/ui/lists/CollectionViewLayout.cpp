/*
 * Passes invalidation on to the view that owns the layout, and keeps decoration templates and
 * component names by kind, where a later registration replaces an earlier one.
 */
#include "ui/lists/CollectionViewLayout.h"

#include "ui/lists/CollectionView.h"

namespace Tavrelo::CollectionView {

void CollectionViewLayout::InvalidateLayout() {
    // A layout without a view ignores the call.
    if (collectionView) {
        collectionView->InvalidateLayout();
    }
}

void CollectionViewLayout::RegisterClassForDecorationView(std::string className, const std::string& kind) {
    m_decorationViewClasses[kind] = std::move(className);
}

void CollectionViewLayout::RegisterPrefabForDecorationView(Template prefab, const std::string& kind) {
    m_decorationViewPrefabs[kind] = std::move(prefab);
}

} // namespace Tavrelo::CollectionView
