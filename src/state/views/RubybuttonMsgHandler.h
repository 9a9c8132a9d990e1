#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// Makes the ruby button flash now and then while a video that pays rubies waits.
class RubybuttonMsgHandler : public BaseBehaviour {
public:
    // Does nothing while a video is left.
    void StopLighting();

protected:
    void OnEnable() override;

private:
    void StartLighting();
    Routine Flash();

    RoutineHandle m_flashing;
};

} // namespace Tavrelo::Game
