/*
 * Runs the quit prompt, where two buttons close it and a third asks the frame loop to quit after a
 * short delay. One flag, set by the first tap on the quit button, makes later taps on all three do
 * nothing.
 */
#include "app/shell/QuitAlertPage.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"
#include "framework/UIManager.h"
#include "state/views/HomeSoil.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {
namespace {

constexpr float FAREWELL_SECONDS = 1;

} // namespace

LUMFERN_COMPONENT(QuitAlertPage);

void QuitAlertPage::OpenAlert() {
    UIManager::Instance().OpenUI(UIType::QuitAlert);
}

BasePage::Navigations QuitAlertPage::GetNavigations() {
    return {[] {}};
}

void QuitAlertPage::OnCreate() {
    LayHomeSoil(Child<AlphaChannelSplitableImage>("root/bg_alert"));
    WhenClicked("root/bg_alert/btn_close", &QuitAlertPage::Stay);
    WhenClicked("root/bg_alert/TitleDetailAlert/ButtonBar/LeftButton", &QuitAlertPage::Stay);
    WhenClicked("root/bg_alert/TitleDetailAlert/ButtonBar/RightButton", &QuitAlertPage::Quit);
}

void QuitAlertPage::Stay() {
    if (!m_disableAllButtons) {
        ClosePage();
    }
}

void QuitAlertPage::Quit() {
    // std::exchange returns the old value, so a second tap during the delay finds true and
    // schedules no second quit.
    if (!std::exchange(m_disableAllButtons, true)) {
        CallAfter(FAREWELL_SECONDS, &FrameLoop::RequestQuit);
    }
}

} // namespace Tavrelo::Game
