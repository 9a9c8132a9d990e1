/*
 * Puts a view's node where its layout attributes say and answers with the reuse identifier that it
 * goes by.
 */
#include "ui/lists/CollectionViewCell.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"

namespace Tavrelo::CollectionView {

LUMFERN_COMPONENT(CollectionReusableView);
LUMFERN_COMPONENT(CollectionViewCell);

void CollectionReusableView::ApplyLayoutAttributes(const CollectionViewLayoutAttributes& attributes) {
    m_layoutAttributes = attributes;
    const Rect& frame = attributes.frame;
    // A LayoutElement is given the frame's size too, so that its preferred size agrees with the
    // size set below.
    if (LayoutElement* element = GetNode().Get<LayoutElement>()) {
        element->SetPreferredSize(frame.Size());
    }
    Layout::PlaceFromEdge(GetNode(), 0, frame.x, frame.width);
    Layout::PlaceFromEdge(GetNode(), 1, frame.y, frame.height);
}

const std::string& CollectionReusableView::ReuseIdentifier() {
    // An empty identifier counts as unset; the class name then fills it once.
    if (m_reuseIdentifier.empty()) {
        m_reuseIdentifier = Registry::ClassNameOf(*this);
    }
    return m_reuseIdentifier;
}

} // namespace Tavrelo::CollectionView
