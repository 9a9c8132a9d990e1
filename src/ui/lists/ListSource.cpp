/*
 * Answers a collection view's questions about counts, sizes, spacing and cells from m_sections,
 * where each entry pairs a look with a count function and a fill function. Attach hands the object
 * to the view as both data source and delegate, and the view then calls back into it. Adding a
 * section or reloading asks the view to start over, while RefillVisible touches only the cells on
 * show. Section indexes from the view go straight into m_sections, whose entries are only ever
 * appended.
 */
#include "ui/lists/ListSource.h"

#include "engine/core/Log.h"

namespace Tavrelo::CollectionView {

// The view was given this object's address, so it must let go before the object dies. If another
// source has taken the view over, its registration is left alone.
ListSource::~ListSource() {
    if (m_view && m_view->DataSource() == this) {
        m_view->SetDataSource(nullptr);
        m_view->SetDelegate(nullptr);
    }
}

void ListSource::Attach(CollectionView& view, ScrollDirection direction) {
    m_view = view;
    view.Init(std::make_shared<CollectionViewFlowLayout>(direction), this, this);
    Reload();
}

void ListSource::Add(Section section) {
    m_sections.push_back(std::move(section));
    Reload();
}

// Does nothing before Attach, so sections may be added first; Attach's own reload then shows them.
void ListSource::Reload() {
    if (m_view) {
        m_view->ReloadData();
    }
}

// Call it only once attached, since View() dereferences m_view. An index path without a cell is
// skipped.
void ListSource::RefillVisible() {
    for (const IndexPath indexPath : View().IndexPathsForVisibleItems()) {
        if (CollectionViewCell* cell = m_view ? m_view->CellForItemAtIndexPath(indexPath) : nullptr) {
            m_sections[indexPath.section].fill(cell->GetNode(), indexPath.row);
        }
    }
}

CollectionViewCell& ListSource::CellForItemAtIndexPath(IndexPath indexPath, CollectionView& view) {
    const Section& section = m_sections[indexPath.section];
    // The path is both the template to load and the reuse identifier, so rows with different
    // templates ask for cells under different identifiers.
    const std::string path = section.look.cellFor ? section.look.cellFor(indexPath.row) : section.look.cell;
    if (!view.HasPrefabForCell(path)) {
        view.RegisterPrefabForCell(path, Template::Load(path));
    }
    CollectionViewCell& cell = view.DequeueReusableCellWithReuseIdentifier(path, indexPath);
    Log::Catching([&] { section.fill(cell.GetNode(), indexPath.row); }, "filling a cell");
    return cell;
}

Vec2 ListSource::SizeForItemAtIndexPath(CollectionView& view, CollectionViewLayout&, IndexPath indexPath) {
    const ListSection& look = m_sections[indexPath.section].look;
    const Vec2 size = look.sizeFor ? look.sizeFor(indexPath.row) : look.size;
    const Vec2 own = view.ViewRect().Size();
    // The sides are settled separately, and sizes from sizeFor follow the same rule. In a list 800
    // wide and 600 high, {-50, 370} gives 750 by 370, and {0, 0} gives 800 by 600.
    return {size.x > 0 ? size.x : own.x + size.x, size.y > 0 ? size.y : own.y + size.y};
}

Padding ListSource::InsetForSectionAtIndex(CollectionView&, CollectionViewLayout&, int section) {
    return m_sections[section].look.insets;
}

float ListSource::MinimumLineSpacingForSectionAtIndex(CollectionView&, CollectionViewLayout&, int section) {
    return m_sections[section].look.lineSpacing;
}

float ListSource::MinimumInteritemSpacingForSectionAtIndex(CollectionView&, CollectionViewLayout&,
                                                           int section) {
    return m_sections[section].look.itemSpacing;
}

Vec2 ListSource::ReferenceSizeForHeaderInSection(CollectionView&, CollectionViewLayout&, int section) {
    return Vec2(m_sections[section].look.header);
}

Vec2 ListSource::ReferenceSizeForFooterInSection(CollectionView&, CollectionViewLayout&, int section) {
    return Vec2(m_sections[section].look.footer);
}

} // namespace Tavrelo::CollectionView
