#pragma once

#include "engine/core/Object.h"

#include <memory>

namespace Tavrelo::Game {

struct LabSlotModel;

// The two timers of the lab: research, and the free slot's wait.
class LabController : public Object {
public:
    // Starts the timers that have work. Starting twice never doubles the ticks.
    void CheckThenStartResearch();

    void StartResearchTimer();
    void StopResearchTimer();
    void StartFreeWaitingTimer();
    void StopFreeWaitingTimer();

private:
    void OnResearchTimedEvent();
    void OnFreeWaitingTimedEvent();
    void SendResearchCompleteMessage(const std::shared_ptr<LabSlotModel>& slot);
    void SendFreeWaitingCompleteMessage(const std::shared_ptr<LabSlotModel>& slot);
};

} // namespace Tavrelo::Game
