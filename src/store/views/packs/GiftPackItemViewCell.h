#pragma once

#include "framework/Namespaces.h"
#include "store/rules/GiftPackShelf.h"
#include "ui/lists/CollectionViewCell.h"

#include <optional>

namespace Tavrelo::Game {

// One gift pack's card. Its picture opens the list of what it holds, and its button buys it.
class GiftPackItemViewCell : public CollectionViewCell {
public:
    // None leaves the slot empty.
    void UpdateContents(const std::optional<GiftPackItemCellViewModel>& slot);
};

} // namespace Tavrelo::Game
