#pragma once

#include "engine/assets/Template.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Framework {

// Marks a cell of a ListViewCtrl.
class ListViewCell : public BaseBehaviour {};

// A short list that keeps a node for every cell, placed by the content's layout group. Cells that are not
// needed are hidden for the next reload.
class ListViewCtrl : public BaseBehaviour {
public:
    using UpdateCell = std::function<void(int index, ListViewCell& cell)>;

    // The list's own node unless set.
    Ref<Node> content;
    Template cellPrefab;

    void Register(Template prefab, UpdateCell updateCell);
    // Does nothing before Register.
    void Reload(int count);
    const std::vector<Ref<ListViewCell>>& CellViewList() const { return m_cellViewList; }

    // Both in one, with the authored template: a cell for each of the rows. Fill is a method of the cell that
    // takes the row, or a function of the cell and the row.
    template <typename Cell, typename Rows, typename Fill>
    void Show(const Rows& rows, Fill fill) {
        ShowCells(int(rows.size()), [&](int index, ListViewCell& cell) {
            std::invoke(fill, cell.Sibling<Cell>(), rows[index]);
        });
    }

private:
    void ShowCells(int count, const UpdateCell& updateCell);

    UpdateCell m_updateCell;
    std::vector<Ref<ListViewCell>> m_cellViewList;
};

} // namespace Tavrelo::Framework
