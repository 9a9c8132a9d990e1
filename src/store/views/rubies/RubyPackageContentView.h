/*
 * Declares a shelf that holds the packages as a flat list and as rows cut from it; the base class
 * times each refill.
 */
#pragma once

#include "store/views/StoreShelfView.h"
#include "store/views/rubies/RubyPackageItemRowCell.h"

namespace Tavrelo::Game {

// The shop's tab of ruby packages.
class RubyPackageContentView : public StoreShelfView {
protected:
    void OnCreate() override;
    void SetupViewModels() override;

private:
    std::vector<RubyPackageCellViewModel> m_itemViewModels;
    std::vector<RubyPackageItemRowCellViewModel> m_rowCellViewModels;
};

} // namespace Tavrelo::Game
