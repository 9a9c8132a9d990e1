#pragma once

#include "framework/BaseBehaviour.h"
#include "ui/lists/CollectionViewLayoutAttributes.h"

namespace Tavrelo::CollectionView {

// The component on top of everything that a collection view places. While it waits for reuse it is hidden.
class CollectionReusableView : public Framework::BaseBehaviour {
public:
    const CollectionViewLayoutAttributes& LayoutAttributes() const { return m_layoutAttributes; }
    virtual void ApplyLayoutAttributes(const CollectionViewLayoutAttributes& attributes);

    // The name of the view's class, unless another is set.
    const std::string& ReuseIdentifier();
    void SetReuseIdentifier(std::string identifier) { m_reuseIdentifier = std::move(identifier); }
    // Runs each time the view is put aside.
    virtual void PrepareForReuse() {}

private:
    CollectionViewLayoutAttributes m_layoutAttributes;
    std::string m_reuseIdentifier;
};

// The base of every list's cells.
class CollectionViewCell : public CollectionReusableView {};

} // namespace Tavrelo::CollectionView

namespace Tavrelo::Game {
using ::Tavrelo::CollectionView::CollectionReusableView;
using ::Tavrelo::CollectionView::CollectionViewCell;
} // namespace Tavrelo::Game
