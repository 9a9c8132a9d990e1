#include "store/views/skins/SkinsContentView.h"

#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "state/rules/PlayerUtil.h"
#include "store/rules/SkinsController.h"
#include "store/views/skins/SkinStoreItemViewCell.h"

namespace Tavrelo::Game {

void SkinsContentView::OnCreate() {
    constexpr float CARD_HEIGHT = 490;
    ShowCards<SkinStoreItemViewCell>("prefab_skinstore/SkinStoreItemViewCell", CARD_HEIGHT, m_itemViewModels);
}

void SkinsContentView::OnEnable() {
    Subscribe(SkinShelf::ChangeMessage(m_type), this, [this] { ForceReloadData(); });
    StoreShelfView::OnEnable();
}

void SkinsContentView::SetupViewModels() {
    m_itemViewModels = SkinShelf::List(m_type);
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
