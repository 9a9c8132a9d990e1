#pragma once

#include "engine/core/Params.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// The glowing dot that flies to the part of the world that is about to be cleaned.
class LightDotTrailer : public BaseBehaviour {
public:
    // In world space. The flight takes 1.2 seconds, and leaves the trailer hidden.
    void MoveFromTo(Vec2 fromPos, Vec2 toPos, Action completion = {});
    void ResetProperties();

protected:
    void OnLateUpdate() override;

private:
    void LeaveTrail(Vec2 position);

    // Where the newest mark of the trail lies.
    Vec2 m_trailEnd{};
};

} // namespace Tavrelo::Game
