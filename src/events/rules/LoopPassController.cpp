/*
 * Translates messages from the rest of the game into calls on the player, who keeps the pass. The
 * constructor sets up the subscriptions, and Dispose removes them. Events worth a fixed number of
 * points share the OnEvent template, while those whose worth depends on the message have a handler
 * of their own. No handler looks at the running theme, because EarnLoopPassPoint drops points of
 * another theme.
 */
#include "events/rules/LoopPassController.h"

#include "engine/core/Math.h"
#include "events/rules/LoopPassModel.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskOrderModel.h"

namespace Tavrelo::Game {

LoopPassController::LoopPassController() {
    using Defines = LoopPassDefines;
    using Self = LoopPassController;
    Subscribe(MessageType::Day_Changed, this, &Self::OnTimePassed);
    Subscribe(MessageType::ApplicationActiveWithoutRelaunch, this, &Self::OnTimePassed);
    Subscribe(MessageType::Model_Complete_Order, this, &Self::OnTaskOrderComplete);
    Subscribe(MessageType::Model_Social_TaskOrder_DonateSuccessed, this,
              &Self::OnEvent<Defines::THEME_TASK, Defines::POINT_FINISH_FRIEND_ORDER>);
    Subscribe(MessageType::Model_CollectedEnergyFromStepsSuccess, this, &Self::OnStepsCollected);
    Subscribe(MessageType::Model_StepStore_Purchase, this,
              &Self::OnEvent<Defines::THEME_HEALTH, Defines::POINT_PURCHASE_IN_STEP_STORE>);
    Subscribe(MessageType::Model_OpenLabBox, this, &Self::OnLabBoxOpened);
    Subscribe(MessageType::Model_GetExploreReward, this,
              &Self::OnEvent<Defines::THEME_EXPLORE, Defines::POINT_CLAIM_EXPLORE_REWARD>);
    Subscribe(MessageType::Model_Social_GetExploreReward, this,
              &Self::OnEvent<Defines::THEME_EXPLORE, Defines::POINT_CLAIM_FRIEND_EXPLORE_REWARD>);
}

void LoopPassController::Dispose() {
    UnsubscribeAll(this);
}

void LoopPassController::OnTimePassed(const Message&) {
    // The refresh sends no message itself, so the update below goes out whether or not a new cycle
    // has begun.
    Player().CheckLoopPassRefresh();
    Send(MessageType::Loop_Pass_Point_Update, {}, this);
}

void LoopPassController::OnTaskOrderComplete(const Message& message) {
    const bool isLastPlace = message.Get<std::shared_ptr<TaskOrderModel>>("TaskOrder")->TaskOrderLevel == 6;
    const int points = isLastPlace ? LoopPassDefines::POINT_FINISH_TASK_ORDER_6
                                   : LoopPassDefines::POINT_FINISH_TASK_ORDER_OTHER;
    Player().EarnLoopPassPoint(LoopPassDefines::THEME_TASK, points);
}

void LoopPassController::OnStepsCollected(const Message& message) {
    // Rounded before the test, so a fraction such as 0.4 becomes 0 and is dropped.
    const int steps = RoundToInt(message.Get<double>("StepsCount"));
    if (steps > 0) {
        Player().EarnLoopPassPointByStep(steps);
    }
}

void LoopPassController::OnLabBoxOpened(const Message& message) {
    // The level goes on unchecked, as EarnLoopPassLabPoint gives 0 points for a level outside its
    // table.
    Player().EarnLoopPassLabPoint(message.Get<int>("Level"));
}

// Theme and points are template arguments, so each instance is a plain member function that
// Subscribe can take.
template <int Theme, int Points>
void LoopPassController::OnEvent(const Message&) {
    Player().EarnLoopPassPoint(Theme, Points);
}

} // namespace Tavrelo::Game
