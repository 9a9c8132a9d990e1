#pragma once

#include "store/views/StoreRowCell.h"
#include "store/views/rubies/RubyPackageItemViewCell.h"

namespace Tavrelo::Game {

using RubyPackageItemRowCellViewModel = StoreRowModel<RubyPackageCellViewModel>;

// A row of ruby packages in the shop.
class RubyPackageItemRowCell : public StoreRowCell<RubyPackageItemViewCell, RubyPackageCellViewModel> {
protected:
    const char* SlotPath() const override { return "prefab_skinstore/RubyPackageItemViewCell"; }
};

} // namespace Tavrelo::Game
