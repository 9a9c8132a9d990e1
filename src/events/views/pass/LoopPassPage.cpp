/*
 * Adds one subscription to BaseEventPage's own start, so that Loop_Pass_Expired sends the player
 * home.
 */
#include "events/views/pass/LoopPassPage.h"

#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(LoopPassPage);

void LoopPassPage::OnEnable() {
    BaseEventPage::OnEnable();
    Subscribe(MessageType::Loop_Pass_Expired, this, [this] { ReturnHome(); });
}

} // namespace Tavrelo::Game
