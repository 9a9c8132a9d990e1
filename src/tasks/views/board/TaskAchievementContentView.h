#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

struct TaskAchievementModel;

// The list of the achievements, which it brings up to date each time it is shown.
class TaskAchievementContentView : public BaseBehaviour {
public:
    void ForceReloadData();

protected:
    void OnCreate() override;
    void OnEnable() override { ForceReloadData(); }
    void OnUpdate() override { ++m_FrameCount; }

private:
    // Shown in its first two frames, the list fills one frame later.
    Routine ReloadNextFrame();

    int m_FrameCount = 0;
    std::vector<std::shared_ptr<TaskAchievementModel>> m_achievements;
    ListSource m_list;
};

} // namespace Tavrelo::Game
