#pragma once

#include "store/rules/SkinShelf.h"
#include "store/views/StoreShelfView.h"
#include "store/views/skins/SkinStoreItemRowCell.h"

namespace Tavrelo::Game {

// The tab of one generator: what its owned skins yield and store together, above the grid of its skins.
class SkinsContentView : public StoreShelfView {
protected:
    SkinsContentView(SkinsType type, CurrencyType currency) : m_type(type), m_currency(currency) {}

    void OnCreate() override;
    void OnEnable() override;
    void SetupViewModels() override;
    virtual void UpdateComponent();

private:
    SkinsType m_type;
    CurrencyType m_currency;
    std::vector<SkinStoreItemViewModel> m_itemViewModels;
    std::vector<SkinStoreItemRowCellViewModel> m_rowCellViewModels;
};

} // namespace Tavrelo::Game
