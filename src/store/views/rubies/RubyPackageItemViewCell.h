#pragma once

#include "framework/Namespaces.h"
#include "store/views/rubies/RubyPackageCellViewModel.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

// One package of rubies with its buy button: a card in the shop, and a row on the list page.
class RubyPackageItemViewCell : public CollectionViewCell {
public:
    void UpdateContents(const RubyPackageCellViewModel& package);

    // The path of the button that buys.
    std::string buyButton = "content/bottom";
};

} // namespace Tavrelo::Game
