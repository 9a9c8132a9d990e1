/*
 * Supplies the ruby packages to the shelf: the row vector is bound once in OnCreate and refilled
 * by SetupViewModels before each reload.
 */
#include "store/views/rubies/RubyPackageContentView.h"

#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(RubyPackageContentView);
LUMFERN_COMPONENT(RubyPackageItemRowCell);

void RubyPackageContentView::OnCreate() {
    ShowRows<RubyPackageItemRowCell>("prefab_skinstore/RubyPackageItemRowCell", m_rowCellViewModels);
}

void RubyPackageContentView::SetupViewModels() {
    m_itemViewModels = RubyPackageCellViewModel::OnSale();
    // The row length depends on the screen, 3 or 4, and is asked for again at each refill.
    m_rowCellViewModels = RubyPackageItemRowCellViewModel::Cut(m_itemViewModels, GetItemsCountEachRow());
}

} // namespace Tavrelo::Game
