#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "state/rules/UserContextPart.h"

#include <string>
#include <vector>

namespace Tavrelo::Framework {
class Message;
}

namespace Tavrelo::Game {

// The festival: steps and orders pile up for ten days and are spent on chests, which may hold its skin.
class FestivalRules : public UserContextPart {
public:
    using RefreshAction = Delegate<void(const std::string&)>;

    void TryStartFestivalEvents();
    // Whether the home page may show its events button.
    bool HasEventAvailable() const;

    // Each sends Events_Openbox_Succeeded and then Events_Rewards, or else Events_Openbox_Failed.
    void SpendStepsToOpenEventTrunk();
    void SpendOrdersToOpenEventTrunk();
    // Rolls and grants one chest; the message that describes it is left to the caller to send.
    Message CalculateEventsRewards();

    // The countdown, which passes the time left as text to its listeners once a second.
    void ResumeEventTimer();
    void StopEventTimer();
    void AddEventTimerRefreshAction(const RefreshAction& action);
    void RemoveEventTimerRefreshAction(const RefreshAction& action);
    void InvokeRefreshActions(const std::string& text);

private:
    void OpenEventTrunk(double& total, double cost, int counterIndex, const char* paidWith);
    void RollFestivalSkin(Message& rewards);
    void ClearFestivalTotals();
    Routine CountDown();

    std::vector<RefreshAction> m_refreshActions;
    RoutineHandle m_countdown;
};

} // namespace Tavrelo::Game
