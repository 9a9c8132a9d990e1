#pragma once

#include "engine/core/DateTime.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// What the weekly pass's page shows: the theme, the track, and one button that claims all that is reached.
class LoopPassContentView : public BaseBehaviour {
protected:
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void UpdateInfo();
    void UpdateTrack();
    void UpdateCountdown(DateTime end);
};

} // namespace Tavrelo::Game
