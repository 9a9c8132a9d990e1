#pragma once

#include "framework/Namespaces.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

struct TaskAchievementModel;

// One achievement: its medal, the level that is being worked on, and that level's reward.
class TaskAchievementCellView : public CollectionViewCell {
public:
    void UpdateContents(std::shared_ptr<TaskAchievementModel> achievement);

protected:
    void OnCreate() override;

private:
    void OnCollectRewardButtonClicked();

    std::shared_ptr<TaskAchievementModel> m_achievement;
};

} // namespace Tavrelo::Game
