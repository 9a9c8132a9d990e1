/*
 * Fills a list by reusing the cells already under the parent, hiding the spare ones and cloning
 * the template for those still lacking. Register stores the template and the fill that Reload
 * uses, while Show passes its own fill straight to ShowCells.
 */
#include "ui/lists/ListViewCtrl.h"

#include "engine/scene/Registry.h"

namespace Tavrelo::Framework {

LUMFERN_COMPONENT(ListViewCell);
LUMFERN_COMPONENT(ListViewCtrl)
    .Field("content", &ListViewCtrl::content)
    .Field("cellPrefab", &ListViewCtrl::cellPrefab);

void ListViewCtrl::Register(Template prefab, UpdateCell updateCell) {
    cellPrefab = std::move(prefab);
    m_updateCell = std::move(updateCell);
}

void ListViewCtrl::Reload(int count) {
    if (m_updateCell) {
        // The copy keeps the running function alive if a fill calls Register and so replaces
        // m_updateCell.
        ShowCells(count, UpdateCell(m_updateCell));
    }
}

void ListViewCtrl::ShowCells(int count, const UpdateCell& updateCell) {
    Node& parent = content ? *content : GetNode();
    int shown = 0;
    const auto show = [&](ListViewCell& cell) {
        cell.GetNode().SetActive(true);
        m_cellViewList.emplace_back(cell);
        updateCell(shown++, cell);
    };

    m_cellViewList.clear();
    for (Node* child : parent.Children()) {
        ListViewCell* cell = child->Get<ListViewCell>();
        // With five cells and a count of 3, two are hidden; with a count of 7, the loop below adds
        // two. Children without a ListViewCell are left alone.
        if (cell && shown < count) {
            show(*cell);
        } else if (cell) {
            child->SetActive(false);
        }
    }
    while (cellPrefab && shown < count) {
        Node& node = cellPrefab.Instantiate(&parent);
        // The third cell, cloned as "Row(Clone)", becomes "Row2". Without the suffix, rfind gives
        // npos and the whole name is kept.
        node.SetName(node.Name().substr(0, node.Name().rfind("(Clone)")) + std::to_string(shown));
        show(node.Require<ListViewCell>());
    }
}

} // namespace Tavrelo::Framework
