#pragma once

#include "store/rules/GiftPackShelf.h"
#include "store/views/StoreShelfView.h"

namespace Tavrelo::Game {

// The shop's tab of gift packs.
class GiftPackContentView : public StoreShelfView {
protected:
    void OnCreate() override;
    void SetupViewModels() override { m_itemViewModels = GiftPackShelf::List(); }

private:
    std::vector<GiftPackItemCellViewModel> m_itemViewModels;
};

} // namespace Tavrelo::Game
