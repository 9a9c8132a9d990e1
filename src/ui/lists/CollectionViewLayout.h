#pragma once

#include "engine/assets/Template.h"
#include "ui/lists/CollectionViewLayoutAttributes.h"

#include <map>
#include <vector>

namespace Tavrelo::CollectionView {

class CollectionView;

// Places the elements of one collection view.
class CollectionViewLayout {
public:
    using Attributes = CollectionViewLayoutAttributes;

    virtual ~CollectionViewLayout() = default;

    // Set by the view that owns the layout.
    CollectionView* collectionView = nullptr;

    virtual bool IsHorizontal() const = 0;
    virtual Vec2 CollectionViewContentSize() = 0;
    virtual void PrepareLayout() = 0;
    virtual std::vector<Attributes> LayoutAttributesForElementsInRect(const Rect& rect) = 0;
    virtual Attributes LayoutAttributesForItemAtIndexPath(IndexPath indexPath) = 0;
    virtual std::optional<Attributes> LayoutAttributesForSupplementaryView(const std::string& kind,
                                                                           IndexPath indexPath) = 0;
    virtual std::optional<Attributes> LayoutAttributesForDecorationView(const std::string& /*kind*/,
                                                                        IndexPath) {
        return std::nullopt;
    }

    void InvalidateLayout();
    virtual bool ShouldInvalidateLayoutForBoundsChange(const Rect& /*bounds*/) const { return true; }

    // For a layout that has decorations: what to make of each kind, a template or a component by its name.
    void RegisterClassForDecorationView(std::string className, const std::string& kind);
    void RegisterPrefabForDecorationView(Template prefab, const std::string& kind);

protected:
    std::map<std::string, Template> m_decorationViewPrefabs;
    std::map<std::string, std::string> m_decorationViewClasses;
};

} // namespace Tavrelo::CollectionView

namespace Tavrelo::Game {
using ::Tavrelo::CollectionView::CollectionViewLayout;
} // namespace Tavrelo::Game
