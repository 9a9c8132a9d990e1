#pragma once

#include "engine/assets/Template.h"
#include "framework/Namespaces.h"
#include "ui/lists/CollectionViewCell.h"

#include <span>

namespace Tavrelo::Game {

// One row of the lab's lists: tiles of one kind, side by side under "content/slots".
template <typename Tile, typename Model>
class LabRowCell : public CollectionViewCell {
public:
    Template tilePrefab;

    // Shows that row of the models, in a grid of so many columns. Places past the last model stay empty.
    void UpdateContents(std::span<const std::shared_ptr<Model>> models, int row, int columns) {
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

    static int RowsFor(size_t models, int columns) { return (int(models) + columns - 1) / columns; }
};

} // namespace Tavrelo::Game
