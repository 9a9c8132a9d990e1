/*
 * Holds the tasks of each beginner line and works out the player's place in them. The table is
 * built in the constructor and not changed afterwards; progress is read from the user model at
 * each call. The number of tasks claimed on a line is also the index of its current task, so
 * reordering or inserting tasks would shift players who are already part of the way through.
 */
#include "tasks/rules/TutorialTaskDatabase.h"

#include "energy/rules/PedometerManagerWrapper.h"
#include "engine/core/Statics.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

int ClaimedTasks(TutorialTaskOrder line) {
    return Player().GetUserModel().TutorialLineProgress().ValueOr(ToString(line));
}

} // namespace

TutorialTaskDatabase::TutorialTaskDatabase() {
    using Line = TutorialTaskOrder;
    using Guide = TutorialGuideType;
    // Counts are used up as tasks are claimed, so line Two takes 2 + 4 + 6 = 12 orders in all.
    // Lines One and Five have no entry and therefore count as finished.
    mTaskData = {
        {Line::Two,
         {{"tutorial.view.task.line2.task1", true, Guide::CompleteOrder, 2},
          {"tutorial.view.task.line2.task1", true, Guide::CompleteOrder, 4},
          {"tutorial.view.task.line2.task1", true, Guide::CompleteOrder, 6}}},
        {Line::Four, {{"tutorial.view.task.line3.task3", false, Guide::PlayRubyADs, 1}}},
        {Line::Six, {{"tutorial.view.task.line6.task", true, Guide::Lab, 1}}},
        {Line::Seven, {{"tutorial.view.task.line7.task", true, Guide::FriendOrder, 1}}},
        {Line::Eight, {{"tutorial.view.task.line8.task", true, Guide::WorldOrder, 1}}},
    };
    // Without step counting, line Three gets no tasks and counts as finished, so it cannot hold up
    // the completion of all lines.
    if (PedometerManagerWrapper::IsStepCountingAvailable()) {
        mTaskData[Line::Three] = {{"tutorial.view.task.line3.task1", false, Guide::ConnectPhonesPedometer, 1},
                                  {"tutorial.view.task.line3.task2", true, Guide::ConvertPhonesSteps, 250}};
    }
}

TutorialTaskDatabase& TutorialTaskDatabase::Instance() {
    return Static<TutorialTaskDatabase>();
}

std::optional<TutorialTask> TutorialTaskDatabase::GetTask(TutorialTaskOrder line, int index) const {
    const auto found = mTaskData.find(line);
    // An index equal to the size is normal: it is what a line has after its last claim.
    if (found == mTaskData.end() || index < 0 || index >= std::ssize(found->second)) {
        return std::nullopt;
    }
    return found->second[index];
}

std::optional<TutorialTask> TutorialTaskDatabase::GetCurrentTask(TutorialTaskOrder line) const {
    return GetTask(line, ClaimedTasks(line));
}

bool TutorialTaskDatabase::CheckTaskFinished(TutorialTaskOrder line, TutorialGuideType type,
                                             bool& responseNull) const {
    const std::optional<TutorialTask> task = GetCurrentTask(line);
    responseNull = !task || task->hint != type;
    return !task || Player().GetUserModel().TutorialTaskProgress().ValueOr(ToString(type)) >= task->require;
}

bool TutorialTaskDatabase::CheckLineFinished(TutorialTaskOrder line) const {
    return !GetCurrentTask(line);
}

} // namespace Tavrelo::Game
