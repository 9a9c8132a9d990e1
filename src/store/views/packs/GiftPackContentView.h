/*
 * Declares a shelf that keeps its packs both as a flat list and cut into rows; the base class
 * decides when they are read again.
 */
#pragma once

#include "store/rules/GiftPackShelf.h"
#include "store/views/StoreShelfView.h"
#include "store/views/packs/GiftPackItemRowCell.h"

namespace Tavrelo::Game {

// The shop's tab of gift packs.
class GiftPackContentView : public StoreShelfView {
protected:
    void OnCreate() override;
    void SetupViewModels() override;

private:
    std::vector<GiftPackItemCellViewModel> m_itemViewModels;
    std::vector<GiftPackItemRowCellViewModel> m_rowCellViewModels;
};

} // namespace Tavrelo::Game
