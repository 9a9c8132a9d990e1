/*
 * Wires the consent page's two buttons: the sure button records the answer in the app model and
 * closes the page, while the detail button opens the privacy policy and leaves the page up.
 */
#include "app/shell/GDPRAlertPage.h"

#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "state/views/HomeSoil.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(GDPRAlertPage);

void GDPRAlertPage::OnCreate() {
    LayHomeSoil(Child<AlphaChannelSplitableImage>("root/bg_alert"));
    WhenClicked("root/bg_alert/sureButton", &GDPRAlertPage::OnClickedSure);
    WhenClicked("root/bg_alert/detailButton", [] {
        Log::Info("OnClickedMoreDetail");
        AppContext::OpenPrivacyPolicy();
    });
}

void GDPRAlertPage::OnClickedSure() {
    // Set by the tap alone, before the page closes.
    AppContext::Instance().appModel().isShowGDRPAlert = true;
    ClosePage();
}

} // namespace Tavrelo::Game
