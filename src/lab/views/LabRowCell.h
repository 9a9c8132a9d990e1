#pragma once

#include "engine/assets/Template.h"
#include "framework/Namespaces.h"
#include "ui/lists/CollectionViewCell.h"

#include <algorithm>
#include <span>

namespace Tavrelo::Game {

// One row of the lab's lists: tiles of one kind, side by side under "content/slots".
template <typename Tile, typename Model>
class LabRowCell : public CollectionViewCell {
public:
    Template tilePrefab;

    // Shows that row of the models, in a grid of so many columns. Places past the last model stay empty.
    void UpdateContents(std::span<const std::shared_ptr<Model>> models, int row, int columns) {
        m_rowIndex = row;
        Node& tiles = Child("content/slots");
        while (tiles.ChildCount() > columns) {
            tiles.ChildAt(columns).Destroy();
        }
        for (int column = 0; column < columns; ++column) {
            Node& tile = column < tiles.ChildCount() ? tiles.ChildAt(column) : tilePrefab.Instantiate(&tiles);
            const size_t index = row * columns + column;
            tile.Require<Tile>().UpdateContents(index < models.size() ? models[index] : nullptr);
        }
    }

    // Rows overlap, so that each upper row is drawn over the rows below it.
    void ResortSiblings() const {
        Node* content = GetNode().Parent();
        if (!content) {
            return;
        }
        std::vector<const LabRowCell*> rows;
        for (const Node* child : content->Children()) {
            if (const auto* row = child->Get<LabRowCell>()) {
                rows.push_back(row);
            }
        }
        std::ranges::stable_sort(rows, std::ranges::greater(), &LabRowCell::m_rowIndex);
        for (const LabRowCell* row : rows) {
            row->GetNode().SetAsLastSibling();
        }
    }

    static int RowsFor(size_t models, int columns) { return (int(models) + columns - 1) / columns; }

private:
    int m_rowIndex = 0;
};

} // namespace Tavrelo::Game
