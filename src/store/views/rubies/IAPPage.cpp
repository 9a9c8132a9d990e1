/*
 * Closes from its button or its backdrop, and leaves a flag in AppContext if the application is
 * paused while the page is there.
 */
#include "store/views/rubies/IAPPage.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(IAPPage);

void IAPPage::OnEnable() {
    BasePage::OnEnable();
    WhenClicked(CLOSE_BUTTON_PATH, [this] { ClosePage(true); });
    WhenClicked("backdrop", [this] { ClosePage(true); });
}

void IAPPage::OnApplicationPause(bool paused) {
    // The return from a pause also arrives here, with false, and adds no flag.
    if (paused) {
        AppContext::Instance().AddRelauchFlag(RelauchFlag::IAP);
    }
}

} // namespace Tavrelo::Game
