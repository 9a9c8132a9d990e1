#pragma once

#include "events/views/pass/PassTrackView.h"

namespace Tavrelo::Game {

// The season's track. Each reward is claimed by a tap, and past the last level a ring fills again and again.
class PassRewardView : public PassTrackView {
public:
    void UpdateContent();

protected:
    void OnCreate() override;

private:
    void UpdateLoopRing();
    void OnRewardClick(const PassRewardItemViewModel& item, Vec2 position);
};

} // namespace Tavrelo::Game
