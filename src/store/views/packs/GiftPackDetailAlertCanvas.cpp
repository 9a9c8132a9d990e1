/*
 * Shows what a gift pack contains and lets the player begin buying it. OpenGiftPackDetailPage
 * passes the whole view model under the key "Model", and SetUIParams must read it by the same key
 * and type before it fills the page. The rewards come from the config database, everything else
 * from the view model.
 */
#include "store/views/packs/GiftPackDetailAlertCanvas.h"

#include "engine/scene/Registry.h"
#include "framework/UIManager.h"
#include "store/rules/GiftPackConfigDatabase.h"
#include "store/views/StoreParts.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(GiftPackDetailAlertCanvas);

void GiftPackDetailAlertCanvas::OpenGiftPackDetailPage(const GiftPackItemCellViewModel& pack) {
    UIManager::Instance().OpenUI(UIType::GiftPackDetailAlertCanvas, {{"Model", pack}});
}

void GiftPackDetailAlertCanvas::OnEnable() {
    BasePage::OnEnable();
    WhenClicked("root/bg_alert/btn_close", [this] { ClosePage(); });
    WhenClicked("root/bg_alert/content/buttonbar/button", &GiftPackDetailAlertCanvas::OnBuyButtonClicked);
}

void GiftPackDetailAlertCanvas::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    m_pack = params.Get<GiftPackItemCellViewModel>("Model");
    StoreParts::ShowHomeSoil(Child<AlphaChannelSplitableImage>("root/bg_alert"));
    UpdateContent();
}

void GiftPackDetailAlertCanvas::UpdateContent() {
    const GiftPackConfig* config = GiftPackConfigDatabase::Instance().GetConfigByID(m_pack.packId);
    // An id without a config leaves the page open with its content as it was.
    if (!config) {
        return;
    }
    SetTextAt("root/bg_alert/title", m_pack.packName);
    SetSpriteAt("root/bg_alert/content/picture/icon", StoreParts::Picture(m_pack.iconName));
    StoreParts::ShowRewards(Child<ListViewCtrl>("root/bg_alert/content/rewards"), config->rewards);
    SetTextAt("root/bg_alert/content/buttonbar/button/Text", m_pack.PriceText());
    // A pack already bought can still be looked at, but the buy button goes.
    SetActiveAt("root/bg_alert/content/buttonbar", !m_pack.purchased);
}

void GiftPackDetailAlertCanvas::OnBuyButtonClicked() {
    // The page stays open when the purchase could not be begun, so the player can press again.
    if (GiftPackShelf::BeginPurchase(m_pack.packId)) {
        ClosePage();
    }
}

} // namespace Tavrelo::Game
