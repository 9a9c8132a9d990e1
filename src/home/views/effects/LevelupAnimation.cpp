#include "home/views/effects/LevelupAnimation.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(LevelupAnimation);

void LevelupAnimation::OnFirstFrame() {
    StartRoutine(PlayAndGo());
}

Routine LevelupAnimation::PlayAndGo() {
    ClipPlayer& player = Sibling<ClipPlayer>();
    co_await EndOfFrame();
    co_await player.Play("upgrade", false);
    GetNode().Destroy();
}

} // namespace Tavrelo::Game
