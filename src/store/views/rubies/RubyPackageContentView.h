#pragma once

#include "store/views/StoreShelfView.h"
#include "store/views/rubies/RubyPackageCellViewModel.h"

namespace Tavrelo::Game {

// The shop's tab of ruby packages.
class RubyPackageContentView : public StoreShelfView {
protected:
    void OnCreate() override;
    void SetupViewModels() override { m_itemViewModels = RubyPackageCellViewModel::OnSale(); }

private:
    std::vector<RubyPackageCellViewModel> m_itemViewModels;
};

} // namespace Tavrelo::Game
