/*
 * Passes the end of the dismissal clip on as a message without a payload, on which
 * CollectNewPlantPopupPage runs its close handler.
 */
#include "home/views/popups/CollectNewPlantPopupPageRootView.h"

#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(CollectNewPlantPopupPageRootView)
    .Method("OnDismissAnimationFinished", &CollectNewPlantPopupPageRootView::OnDismissAnimationFinished);

void CollectNewPlantPopupPageRootView::OnDismissAnimationFinished() {
    Send(MessageType::View_Home_CollectNewPlantPopupDismissAnimationFinished);
}

} // namespace Tavrelo::Game
