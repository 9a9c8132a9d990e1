#pragma once

#include "framework/Namespaces.h"
#include "store/rules/GiftPackShelf.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

// One gift pack's card. Its picture opens the list of what it holds, and its button buys it.
class GiftPackItemViewCell : public CollectionViewCell {
public:
    void UpdateContents(const GiftPackItemCellViewModel& pack);
};

} // namespace Tavrelo::Game
