/*
 * Wires the alert's two buttons: one closes the alert, and the other closes it and then opens the
 * skin store on its tree tab.
 */
#include "store/views/skins/PurplegemBuyAlertPage.h"

#include "engine/scene/Registry.h"
#include "framework/UIManager.h"
#include "store/views/SkinStorePage.h"
#include "store/views/StoreParts.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(PurplegemBuyAlertPage);

void PurplegemBuyAlertPage::OnEnable() {
    BasePage::OnEnable();
    WhenClicked("root/bg_alert/btn_close", [this] { ClosePage(); });
    WhenClicked("root/bg_alert/detailAlert/LeftButton", &PurplegemBuyAlertPage::OnClickSubmit);
}

void PurplegemBuyAlertPage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    StoreParts::ShowHomeSoil(Child<AlphaChannelSplitableImage>("root/bg_alert"));
}

void PurplegemBuyAlertPage::OnClickSubmit() {
    ClosePage();
    // The store gets its tab as a plain int under "tagIndex", hence the cast from the enum.
    UIManager::Instance().OpenUI(UIType::SkinStoreCanvas, {{"tagIndex", int(SkinStorePage::TREE_TAB)}});
}

} // namespace Tavrelo::Game
