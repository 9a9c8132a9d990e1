#pragma once

#include "store/views/StoreRowCell.h"
#include "store/views/packs/GiftPackItemViewCell.h"

namespace Tavrelo::Game {

using GiftPackItemRowCellViewModel = StoreRowModel<GiftPackItemCellViewModel>;

// A row of gift packs in the shop.
class GiftPackItemRowCell : public StoreRowCell<GiftPackItemViewCell, GiftPackItemCellViewModel> {
protected:
    const char* SlotPath() const override { return "prefab_skinstore/GiftPackItemViewCell"; }
};

} // namespace Tavrelo::Game
