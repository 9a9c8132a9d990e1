/*
 * Lays out sections of items in rows from the sizes that the view's delegate gives, and answers
 * where cells, headers and footers lie. PrepareLayout builds the model in two steps: it collects
 * the sizes and spacings of each section, then stacks the sections along the scrolling axis.
 * Questions about frames read that model through Model, which prepares it if there is none yet.
 * Frames inside a section are kept relative to it and shifted into the content's coordinates on
 * the way out.
 */
#include "ui/lists/CollectionViewFlowLayout.h"

#include "ui/lists/CollectionView.h"

namespace Tavrelo::CollectionView {

namespace {

// An item at y 30 in a section at y 200 lies at y 230 in the content; its size stays the same.
Rect InContent(const Rect& frame, const GridLayoutSection& section) {
    return {frame.x + section.frame.x, frame.y + section.frame.y, frame.width, frame.height};
}

} // namespace

Vec2 CollectionViewFlowLayout::CollectionViewContentSize() {
    return Model().contentSize;
}

void CollectionViewFlowLayout::PrepareLayout() {
    GridLayoutInfo model{.isHorizontal = IsHorizontal(),
                         .dimension = collectionView->Content()->Size()[IsHorizontal() ? 1 : 0]};
    FetchItemsInfo(model);
    // Stored only when complete, so an exception from GetSizingInfos leaves the former model in
    // place.
    m_gridLayoutInfo = std::move(model);
}

void CollectionViewFlowLayout::FetchItemsInfo(GridLayoutInfo& model) {
    for (int index = 0; index < collectionView->NumberOfSections(); ++index) {
        model.sections.push_back(GetSizingInfos(index));
    }
    UpdateItemsLayout(model);
}

void CollectionViewFlowLayout::UpdateItemsLayout(GridLayoutInfo& model) const {
    const int along = model.isHorizontal ? 0 : 1;
    const int across = 1 - along;
    for (GridLayoutSection& section : model.sections) {
        // This needs the length of the sections before it, so the section's own is added only
        // afterwards: with lengths of 300 and 200, the calls get 0 and 300, and the content ends
        // at 500.
        section.ComputeLayout(model.isHorizontal, model.dimension, rowAlignmentOptions.at(RowType::Last),
                              model.contentSize[along]);
        model.contentSize[along] += section.frame.Size()[along];
        // Lengths do not add up in this direction; the section that takes the most room with its
        // margins decides.
        model.contentSize[across] = std::max(
            model.contentSize[across], section.frame.Size()[across] + section.sectionMargins.Along(across));
    }
}

GridLayoutSection CollectionViewFlowLayout::GetSizingInfos(int index) {
    CollectionView& view = *collectionView;
    // A null delegate gives a null result too and ends in the same exception.
    auto* sizes = dynamic_cast<ICollectionViewDelegateFlowLayout*>(view.GetDelegate());
    if (!sizes) {
        throw std::logic_error("The delegate of " + view.GetNode().Path() +
                               " gives no sizes for a flow layout");
    }

    const int along = IsHorizontal() ? 0 : 1;
    GridLayoutSection section;
    section.sectionMargins = sizes->InsetForSectionAtIndex(view, *this, index);
    section.lineSpacing = sizes->MinimumLineSpacingForSectionAtIndex(view, *this, index);
    section.interitemSpacing = sizes->MinimumInteritemSpacingForSectionAtIndex(view, *this, index);
    section.headerDimension = sizes->ReferenceSizeForHeaderInSection(view, *this, index)[along];
    section.footerDimension = sizes->ReferenceSizeForFooterInSection(view, *this, index)[along];
    for (int row = 0; row < view.NumberOfItemsInSection(index); ++row) {
        const Vec2 size = sizes->SizeForItemAtIndexPath(view, *this, {row, index});
        section.items.push_back({{0, 0, size.x, size.y}});
    }
    return section;
}

std::vector<CollectionViewLayoutAttributes>
CollectionViewFlowLayout::LayoutAttributesForElementsInRect(const Rect& rect) {
    std::vector<Attributes> found;
    const auto addIfSeen = [&](std::optional<Attributes> attributes) {
        // A row can reach into the rectangle while some of its items lie outside, so each element
        // is tested by itself.
        if (attributes && attributes->frame.Overlaps(rect)) {
            found.push_back(std::move(*attributes));
        }
    };
    for (int index = 0; index < std::ssize(Model().sections); ++index) {
        const GridLayoutSection& section = Model().sections[index];
        if (!section.frame.Overlaps(rect)) {
            continue;
        }
        addIfSeen(LayoutAttributesForSupplementaryView(CollectionElementKindSectionHeader, {0, index}));
        for (const GridLayoutRow& row : section.rows) {
            // The section's frame is already in the content's coordinates, but a row's is not.
            if (!InContent(row.rowFrame, section).Overlaps(rect)) {
                continue;
            }
            for (int item = row.firstItem; item < row.firstItem + row.itemCount; ++item) {
                addIfSeen(LayoutAttributesForItemAtIndexPath({item, index}));
            }
        }
        addIfSeen(LayoutAttributesForSupplementaryView(CollectionElementKindSectionFooter, {0, index}));
    }
    return found;
}

CollectionViewLayoutAttributes
CollectionViewFlowLayout::LayoutAttributesForItemAtIndexPath(IndexPath indexPath) {
    // A section that does not exist makes this throw, whereas the supplementary lookup below
    // returns nothing for it.
    const GridLayoutSection& section = Model().sections.at(indexPath.section);
    Attributes attributes = Attributes::LayoutAttributesForCell(indexPath);
    attributes.frame = InContent(Model().FrameForItemAtIndexPath(indexPath), section);
    return attributes;
}

std::optional<CollectionViewLayoutAttributes>
CollectionViewFlowLayout::LayoutAttributesForSupplementaryView(const std::string& kind, IndexPath indexPath) {
    const bool isHeader = kind == CollectionElementKindSectionHeader;
    if (indexPath.section < 0 || indexPath.section >= std::ssize(Model().sections) ||
        (!isHeader && kind != CollectionElementKindSectionFooter)) {
        return std::nullopt;
    }
    const GridLayoutSection& section = Model().sections[indexPath.section];
    const Rect& frame = isHeader ? section.headerFrame : section.footerFrame;
    // Only a frame with both sides zero counts as absent; one of 320 by 0 still gets attributes.
    if (frame.width == 0 && frame.height == 0) {
        return std::nullopt;
    }
    Attributes attributes = Attributes::LayoutAttributesForSupplementaryView(kind, {0, indexPath.section});
    attributes.frame = InContent(frame, section);
    return attributes;
}

const GridLayoutInfo& CollectionViewFlowLayout::Model() {
    if (!m_gridLayoutInfo) {
        PrepareLayout();
    }
    return *m_gridLayoutInfo;
}

} // namespace Tavrelo::CollectionView
