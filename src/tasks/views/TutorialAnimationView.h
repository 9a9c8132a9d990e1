#pragma once

#include "engine/assets/Sprite.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo {
class Image;
}

namespace Tavrelo::Game {

// The tutorial's pointing hand. Its node stands on the fingertip.
class TutorialAnimationView : public BaseBehaviour {
public:
    std::vector<Sprite> gframes;
    float speedInSeconds = 0.1f;

    bool isPlaying() const { return m_animation.IsRunning(); }
    void PlayClick(bool isLoop);
    // From where the hand is to a point of the world.
    void PlayDrag(Vec2 dragTarget, bool isLoop);
    void StopAnimation();

private:
    Image& Subface() const;
    Routine PlayClickAnimation(bool isLoop);
    Routine PlayDragAnimation(Vec2 dragTarget, bool isLoop);

    RoutineHandle m_animation;
};

} // namespace Tavrelo::Game
