#pragma once

#include "store/views/StoreRowCell.h"
#include "store/views/skins/SkinStoreItemViewCell.h"

namespace Tavrelo::Game {

using SkinStoreItemRowCellViewModel = StoreRowModel<SkinStoreItemViewModel>;

// A row of skins in the shop.
class SkinStoreItemRowCell : public StoreRowCell<SkinStoreItemViewCell, SkinStoreItemViewModel> {
protected:
    const char* SlotPath() const override { return "prefab_skinstore/SkinStoreItemViewCell"; }
};

} // namespace Tavrelo::Game
