#pragma once

#include "framework/Namespaces.h"
#include "ui/widgets/ButtonCom.h"

namespace Tavrelo::Game {

// The home page's task button. It says NEW when tasks have appeared, or else wears a badge while something
// can be claimed, and it beats until the player has opened the task page once.
class TutorialTaskButton : public ButtonCom {
public:
    void UpdateBadge();
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTaskUpdated(const Message& message);
    Routine Pulse();
    void StopPulse();

    RoutineHandle m_pulse;
};

} // namespace Tavrelo::Game
