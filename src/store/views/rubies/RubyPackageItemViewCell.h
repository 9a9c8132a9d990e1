#pragma once

#include "framework/Namespaces.h"
#include "store/views/rubies/RubyPackageCellViewModel.h"
#include "ui/lists/CollectionViewCell.h"

#include <optional>

namespace Tavrelo::Game {

// One package of rubies with its buy button: a card in the shop, and a row on the list page.
class RubyPackageItemViewCell : public CollectionViewCell {
public:
    // None leaves the slot empty.
    void UpdateContents(const std::optional<RubyPackageCellViewModel>& slot);

    // The path of the button that buys.
    std::string buyButton = "content/bottom";
};

} // namespace Tavrelo::Game
