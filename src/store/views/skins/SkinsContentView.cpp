/*
 * Builds the rows of one skin tab and the totals above them. SetupViewModels lists the skins of
 * the tab's type, cuts the list into rows and then refreshes the totals. A change message for that
 * type forces a reload while the tab is in use. The type and currency come from the subclass's
 * constructor, so the code here serves each kind of skin.
 */
#include "store/views/skins/SkinsContentView.h"

#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "state/rules/PlayerUtil.h"
#include "store/rules/SkinsController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(SkinStoreItemRowCell);

void SkinsContentView::OnCreate() {
    ShowRows<SkinStoreItemRowCell>("prefab_skinstore/SkinStoreItemRowCell", m_rowCellViewModels);
}

void SkinsContentView::OnEnable() {
    Subscribe(SkinShelf::ChangeMessage(m_type), this, [this] { ForceReloadData(); });
    StoreShelfView::OnEnable();
}

void SkinsContentView::SetupViewModels() {
    m_itemViewModels = SkinShelf::List(m_type);
    // The rows are cut from the item list, so the list must be renewed first.
    m_rowCellViewModels = SkinStoreItemRowCellViewModel::Cut(m_itemViewModels, GetItemsCountEachRow());
    // A virtual call: a subclass that overrides UpdateComponent gets its own header texts
    // refreshed on each reload too.
    UpdateComponent();
}

void SkinsContentView::UpdateComponent() {
    const SkinsController& skins = SkinsController::Instance();
    const Sprite icon = DisplayAssets::GetCurrencyIconSprite(m_currency);
    SetSpriteAt("info/openInfo/property/effect/resource", icon);
    SetSpriteAt("info/openInfo/property/store/resource", icon);
    SetTextAt("info/openInfo/property/effect/numberText",
              Util::GetCurrencyPriceToString(m_currency, skins.GetActivityTotalRate(m_type)));
    SetTextAt("info/openInfo/property/store/numberText",
              skins.GetActivityTotalLimit(m_type)[m_currency].ToString());
}

} // namespace Tavrelo::Game
