#pragma once

#include "ui/lists/ListViewCtrl.h"

namespace Tavrelo::Game {

struct ResourceItemCellViewModel {
    Sprite icon;
    std::string value;
    // Empty and 0 keep the cell's own.
    std::string fontColor;
    int fontSize = 0;
};

// An icon with a value beside it, as a cell of a reward list (prefab_common/ResourceItem).
class ResourceItemCellView : public ListViewCell {
public:
    void UpdateItemView(const ResourceItemCellViewModel& model);
};

} // namespace Tavrelo::Game
