#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo {
class ClipPlayer;
}

namespace Tavrelo::Game {

// Plays the clip "upgrade" of its node once, and then removes the node.
class LevelupAnimation : public BaseBehaviour {
protected:
    void OnFirstFrame() override;

private:
    Routine PlayAndGo(ClipPlayer* player);
};

} // namespace Tavrelo::Game
