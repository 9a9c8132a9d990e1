#pragma once

#include "engine/core/DateTime.h"
#include "framework/BaseBehaviour.h"
#include "framework/Message.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// What the season's page shows: the track, and under it the tasks that earn its points.
class PassContentView : public BaseBehaviour {
protected:
    void OnEnable() override;

private:
    void UpdateContent();
    void UpdateRewardView();
    void UpdateTaskView();
    void UpdateCountdowns();
    void OnTaskClaimed(const Message& message);
    void OnRefreshClicked();

    // The end of the day for which the page was filled.
    DateTime m_dayEnd;
};

} // namespace Tavrelo::Game
