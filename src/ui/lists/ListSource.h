#pragma once

#include "ui/lists/CollectionView.h"
#include "ui/lists/CollectionViewFlowLayout.h"

#include <functional>

namespace Tavrelo::CollectionView {

// How the cells of one section look and are spaced.
struct ListSection {
    // The template, as "bundle/Name".
    std::string cell;
    // A side of zero or less is added to the list's own: {-50, 370} is 50 narrower than the list.
    Vec2 size{};
    Padding insets;
    float lineSpacing = 0;
    float itemSpacing = 0;
    // Empty room before and after the items, along the list.
    float header = 0;
    float footer = 0;
    // For rows that differ; they stand in for cell and size.
    std::function<std::string(int row)> cellFor;
    std::function<Vec2(int row)> sizeFor;
};

// The data source and delegate of the usual list. A view holds one as a member, or derives from it to change
// an answer:
//     m_list.Attach(Child<CollectionView>("CollectionView"));
//     m_list.AddSection<OrderCell>({.cell = "prefab_task/OrderCell", .size = {-50, 370}, .lineSpacing = 20},
//                                  m_orders, &OrderCell::UpdateContents);
// and calls m_list.Reload() whenever m_orders has changed.
class ListSource : public ICollectionViewDataSource, public ICollectionViewDelegateFlowLayout {
public:
    ListSource() = default;
    ListSource(const ListSource&) = delete;
    ~ListSource() override;

    void Attach(CollectionView& view, ScrollDirection direction = ScrollDirection::Vertical);
    bool IsAttached() const { return bool(m_view); }
    CollectionView& View() const { return *m_view; }

    // One cell for each element of a vector that lives as long as the list. Fill is a method of the cell that
    // takes the element, or a function of the cell and the element.
    template <typename Cell, typename Row, typename Fill>
    void AddSection(ListSection section, std::vector<Row>& rows, Fill fill) {
        AddSection<Cell>(
            std::move(section), [&rows] { return int(rows.size()); },
            [&rows, fill](Cell& cell, int row) { std::invoke(fill, cell, rows.at(row)); });
    }

    template <typename Cell>
    void AddSection(ListSection section, std::function<int()> count,
                    std::function<void(Cell&, int row)> fill) {
        Add({std::move(section), std::move(count),
             [fill](Node& cell, int row) { fill(cell.Require<Cell>(), row); }});
    }

    // Counts, measures and fills everything again, keeping the scroll position.
    void Reload();
    // Fills the shown cells again where they are, so that a press on one of them goes on.
    void RefillVisible();

    template <typename Cell>
    std::vector<Cell*> VisibleCells() const {
        std::vector<Cell*> cells;
        for (CollectionViewCell* shown : View().VisibleCells()) {
            if (Cell* cell = shown->GetNode().Get<Cell>()) {
                cells.push_back(cell);
            }
        }
        return cells;
    }

    int NumberOfSections(CollectionView&) override { return int(m_sections.size()); }
    int NumberOfItemsInSection(int section, CollectionView&) override { return m_sections[section].count(); }
    CollectionViewCell& CellForItemAtIndexPath(IndexPath indexPath, CollectionView& view) override;
    Vec2 SizeForItemAtIndexPath(CollectionView& view, CollectionViewLayout&, IndexPath indexPath) override;
    Padding InsetForSectionAtIndex(CollectionView&, CollectionViewLayout&, int section) override;
    float MinimumLineSpacingForSectionAtIndex(CollectionView&, CollectionViewLayout&, int section) override;
    float MinimumInteritemSpacingForSectionAtIndex(CollectionView&, CollectionViewLayout&,
                                                   int section) override;
    Vec2 ReferenceSizeForHeaderInSection(CollectionView&, CollectionViewLayout&, int section) override;
    Vec2 ReferenceSizeForFooterInSection(CollectionView&, CollectionViewLayout&, int section) override;

private:
    struct Section {
        ListSection look;
        std::function<int()> count;
        std::function<void(Node&, int row)> fill;
    };

    void Add(Section section);

    Ref<CollectionView> m_view;
    std::vector<Section> m_sections;
};

} // namespace Tavrelo::CollectionView

namespace Tavrelo::Game {
using ::Tavrelo::CollectionView::ListSection;
using ::Tavrelo::CollectionView::ListSource;
} // namespace Tavrelo::Game
