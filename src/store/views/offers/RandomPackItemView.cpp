/*
 * Shows one chest's icon and time left, and opens its offer when tapped. RandomPackBar hands it an
 * offer through UpdateItemView, and a routine renews the time each second from then on.
 */
#include "store/views/offers/RandomPackItemView.h"

#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "store/rules/RandomPackConfig.h"
#include "store/rules/RandomPackModel.h"
#include "store/views/StoreParts.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(RandomPackItemView);

void RandomPackItemView::OnEnable() {
    WhenClicked("", &RandomPackItemView::OnBtnClick);
    StartRoutine(StoreParts::Every(1, [this] { UpdateLeftTime(); }));
}

void RandomPackItemView::UpdateItemView(std::shared_ptr<RandomPackItemModel> offer) {
    // The offer must have a config, which RandomPackBar checks before it calls. The icon is read
    // first because the next line moves the offer away.
    SetSpriteAt("iconImage", Sprite::Load("ui_event_sheets/" + offer->GetConfig()->iconSmall));
    m_countdown.offer = std::move(offer);
    SetTextAt("timeText", m_countdown.TimeText());
}

void RandomPackItemView::UpdateLeftTime() {
    if (m_countdown.IsPaused()) {
        return;
    }
    if (m_countdown.HasRunOut()) {
        // RandomPackBar answers this message by refreshing the player's offers and handing them
        // out to the chests again, so this view does not remove itself.
        Send(MessageType::Random_Pack_Chest_Update);
    } else {
        SetTextAt("timeText", m_countdown.TimeText());
    }
}

void RandomPackItemView::OnBtnClick() {
    // Only the id is passed on; the page finds the offer itself.
    UIManager::Instance().OpenUI(UIType::RandomPackAlertCanvas, {{"PackId", m_countdown.offer->packId}});
}

} // namespace Tavrelo::Game
