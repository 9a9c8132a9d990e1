#pragma once

#include "engine/core/Object.h"
#include "framework/Namespaces.h"
#include "tasks/rules/TaskDailyConfigDatabase.h"

namespace Tavrelo::Framework {
class Message;
}

namespace Tavrelo::Game {

// Counts the game's events towards the daily tasks, which in spite of their name are renewed weekly.
class TaskDailyController : public Object {
public:
    TaskDailyController();
    void Dispose();

    void OnCompleteTaskDaily(TaskDailyType type);
    // Recounts the task that asks for the other six.
    void OnTaskUpdateTriggerd();
    // The tasks that are finished and not yet claimed.
    int GetCompleteDailyCount() const;

    // Pays a finished task. The one that asks for the others opens one of its seed bags on each call.
    void ClaimReward(TaskDailyType type);

    // The plant that opens the daily tasks was the last one collected.
    bool isNeedShowPopop() const { return m_isNeedShowPopop; }

private:
    void OnShareGameSuccess(const Message& message);
    void OnTaskOrderComplete(const Message& message);
    void OnSendResidentSuccess(const Message& message);
    void OnSocialTaskDonateSuccess(const Message& message);
    void OnBuyPlantPatchSuccess(const Message& message);
    void OnNewPlantUnlock(const Message& message);
    void OnCollectNewPlant(const Message& message);

    bool m_isNeedShowPopop = false;
};

} // namespace Tavrelo::Game
