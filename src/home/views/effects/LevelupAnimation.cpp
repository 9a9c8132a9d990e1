/*
 * Waits for the end of the frame, plays the node's upgrade clip to its end, then destroys the
 * node. Without a ClipPlayer it logs an error and the node stays.
 */
#include "home/views/effects/LevelupAnimation.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(LevelupAnimation);

void LevelupAnimation::OnFirstFrame() {
    ClipPlayer* player = GetNode().Get<ClipPlayer>();
    if (!player) {
        Log::Error("Require component could not be founded.");
        return;
    }
    StartRoutine(PlayAndGo(player));
}

Routine LevelupAnimation::PlayAndGo(ClipPlayer* player) {
    co_await EndOfFrame();
    co_await player->Play("upgrade", false);
    GetNode().Destroy();
}

} // namespace Tavrelo::Game
