/*
 * Supplies the gift packs to the shelf: OnCreate binds the row vector once, and SetupViewModels
 * refills that same vector before each reload.
 */
#include "store/views/packs/GiftPackContentView.h"

#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(GiftPackContentView);
LUMFERN_COMPONENT(GiftPackItemRowCell);

void GiftPackContentView::OnCreate() {
    ShowRows<GiftPackItemRowCell>("prefab_skinstore/GiftPackItemRowCell", m_rowCellViewModels);
}

void GiftPackContentView::SetupViewModels() {
    m_itemViewModels = GiftPackShelf::List();
    // The rows are cut from the list just read, so the order of these two lines matters.
    m_rowCellViewModels = GiftPackItemRowCellViewModel::Cut(m_itemViewModels, GetItemsCountEachRow());
}

} // namespace Tavrelo::Game
