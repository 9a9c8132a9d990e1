#include "app/shell/GDPRAlertPage.h"

#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(GDPRAlertPage);

void GDPRAlertPage::OnCreate() {
    WhenClicked("root/bg_alert/sureButton", &GDPRAlertPage::OnClickedSure);
    WhenClicked("root/bg_alert/detailButton", [] { AppContext::OpenPrivacyPolicy(); });
}

void GDPRAlertPage::OnClickedSure() {
    AppContext::Instance().appModel().isShowGDRPAlert = true;
    ClosePage();
}

} // namespace Tavrelo::Game
