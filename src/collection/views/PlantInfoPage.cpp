/*
 * Shows a plain note that the close button and the back action both dismiss, with nothing else to
 * do.
 */
#include "collection/views/PlantInfoPage.h"

#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(PlantInfoPage);

BasePage::Navigations PlantInfoPage::GetNavigations() {
    return {[this] { ClosePage(); }};
}

void PlantInfoPage::OnCreate() {
    WhenClicked(CLOSE_BUTTON_PATH, [this] { ClosePage(); });
}

} // namespace Tavrelo::Game
