/*
 * Starts one clip on press and another on release, then has the scheduler raise onClicked
 * delayTime after the release. A node without a ClipPlayer skips the clips but still reports its
 * click after the same delay.
 */
#include "ui/widgets/ButtonEventHandler.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scheduler.h"

namespace Tavrelo::Framework {

LUMFERN_COMPONENT(ButtonEventHandler).Field("delayTime", &ButtonEventHandler::delayTime);

void ButtonEventHandler::OnPointerDown(const PointerEvent&) {
    if (ClipPlayer* player = GetNode().Get<ClipPlayer>()) {
        player->Play("Pressed");
    }
}

void ButtonEventHandler::OnPointerUp(const PointerEvent&) {
    if (ClipPlayer* player = GetNode().Get<ClipPlayer>()) {
        player->Play("Release");
    }
    Scheduler::After(this, delayTime, [this] { onClicked.Raise(); });
}

} // namespace Tavrelo::Framework
