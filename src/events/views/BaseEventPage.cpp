/*
 * Wires the close button so that Home is called back, with its contents to be updated, before the
 * page closes.
 */
#include "events/views/BaseEventPage.h"

#include "framework/MessageCenter.h"

namespace Tavrelo::Game {

void BaseEventPage::OnCreate() {
    BaseCurrencyPage::OnCreate();
    WhenClicked(CLOSE_BUTTON_PATH, &BaseEventPage::ReturnHome);
}

void BaseEventPage::ReturnHome() {
    Send(MessageType::SetHomePageActive, {{"UpdateContents", true}}, this);
    ClosePage();
}

} // namespace Tavrelo::Game
