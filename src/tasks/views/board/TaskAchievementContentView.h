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

private:
    std::vector<std::shared_ptr<TaskAchievementModel>> m_achievements;
    ListSource m_list;
};

} // namespace Tavrelo::Game
