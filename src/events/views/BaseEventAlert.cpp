#include "events/views/BaseEventAlert.h"

namespace Tavrelo::Game {

BasePage::Navigations BaseEventAlert::GetNavigations() {
    return {[this] { OnCloseButtonClicked(); }};
}

void BaseEventAlert::OnCreate() {
    BasePage::OnCreate();
    WhenClicked("root/bg_alert/btn_close", &BaseEventAlert::OnCloseButtonClicked);
}

} // namespace Tavrelo::Game
