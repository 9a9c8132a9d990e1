/*
 * Turns game messages into progress on the beginner task lines, pays for finished tasks and tracks
 * which later lines the player has yet to see. Messages raise counters in the player's model, kept
 * by kind of action; the database compares them with the current task of each line. A claim has
 * two steps: ClaimReward pays and sends a message, then ProgressLineUpdate uses up the count and
 * advances the line. Counters, line positions and display fields all live in the user model, so
 * this object holds no progress itself.
 */
#include "tasks/rules/TutorialTaskController.h"

#include "engine/core/Statics.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskOrderController.h"
#include "tasks/rules/TutorialTaskDatabase.h"

namespace Tavrelo::Game {

namespace {

// Each of these messages adds one to a counter. Step conversion is left out because it carries its
// own amount and has its own handler.
constexpr MessageType COUNTED_ACTIONS[] = {
    MessageType::TutorialTask_CheckPlantsCount,
    MessageType::TutorialTask_FinishedOrder,
    MessageType::TutorialTask_SyncPhonePedometer,
    MessageType::TutorialTask_WatchRubyAds,
    MessageType::TutorialTask_UnlockDustyWorld,
    MessageType::TutorialTask_Sell,
    MessageType::TutorialTask_Lab,
    MessageType::TutorialTask_FriendOrderFinished,
};

// A line with no task left gives false here, although CheckTaskFinished gives true for it. Without
// the test of task, a completed line would look claimable.
bool IsCurrentTaskFinished(TutorialTaskOrder line) {
    const TutorialTaskDatabase& table = TutorialTaskDatabase::Instance();
    const std::optional<TutorialTask> task = table.GetCurrentTask(line);
    bool responseNull = false;
    return task && table.CheckTaskFinished(line, task->hint, responseNull);
}

// The lines that appear later in the game, each with its display field.
std::array<std::pair<TutorialTaskOrder, int&>, 5> LineDisplays() {
    // The pairs hold references into the user model, so assigning to display in the loops below
    // writes to the player's data, even through a const binding.
    UserModel& model = Player().GetUserModel();
    return {{{TutorialTaskOrder::Four, model.hasLine4Display},
             {TutorialTaskOrder::Five, model.hasLine5Display},
             {TutorialTaskOrder::Six, model.hasLine6Display},
             {TutorialTaskOrder::Seven, model.hasLine7Display},
             {TutorialTaskOrder::Eight, model.hasLine8Display}}};
}

} // namespace

TutorialTaskController& TutorialTaskController::Instance() {
    return Static<TutorialTaskController>();
}

void TutorialTaskController::InitTutorialTaskController() {
    // Dropping earlier subscriptions first keeps a second call from subscribing twice, which would
    // count each action double.
    ReleaseTutorialTaskController();
    for (MessageType type : COUNTED_ACTIONS) {
        Subscribe(type, this, &TutorialTaskController::OnProgressTutorialTask);
    }
    Subscribe(MessageType::TutorialTask_ConverStepsFromPhone, this, &TutorialTaskController::OnConvertSteps);
}

void TutorialTaskController::ReleaseTutorialTaskController() {
    UnsubscribeAll(this);
}

void TutorialTaskController::OnProgressTutorialTask(const Message& message) {
    Count(message, 1);
}

void TutorialTaskController::OnConvertSteps(const Message& message) {
    Count(message, message.Get<int>("Energy"));
}

void TutorialTaskController::Count(const Message& message, int amount) {
    UserModel& model = Player().GetUserModel();
    // Nothing is counted before the main tutorial is finished or after the last task of every line
    // is done.
    if (AllClear() || !model.HasTutorialFinished(TutorialPageMode::Main)) {
        return;
    }
    const auto type = static_cast<TutorialGuideType>(message.Get<int>("Type"));
    // Counting does not depend on the line being visible, so a lab action taken before line Six
    // appears still helps its task.
    model.TutorialTaskProgress()[ToString(type)] += amount;
    SendMessageToUpdateBadge();
}

void TutorialTaskController::ClaimReward(TutorialTaskOrder line) {
    if (!IsCurrentTaskFinished(line)) {
        return;
    }
    // Payment comes before the message: once a listener advances the line, GetCurrentTask would
    // return the next task and its rewards. The check above guarantees that there is a task here.
    Player().EarnCurrency(TutorialTaskDatabase::Instance().GetCurrentTask(line)->rewards);
    Send(MessageType::TutorialTask_Claim, {{"Line", ToInt(line)}}, this);
}

void TutorialTaskController::ProgressLineUpdate(TutorialTaskOrder line) {
    const std::optional<TutorialTask> task = TutorialTaskDatabase::Instance().GetCurrentTask(line);
    if (!task) {
        return;
    }
    if (IsCurrentTaskFinished(line)) {
        UserModel& model = Player().GetUserModel();
        // Subtracts the requirement instead of resetting the counter. With three orders counted
        // and a task that needs two, one is left towards the next task, which needs four.
        model.TutorialTaskProgress()[ToString(task->hint)] -= task->require;
        ++model.TutorialLineProgress()[ToString(line)];
    }
    SendMessageToUpdateBadge();
}

bool TutorialTaskController::IsLineVisible(TutorialTaskOrder line) const {
    UserContext& user = Player();
    switch (line) {
    case TutorialTaskOrder::Four:
        return user.CheckUnlockAds();
    case TutorialTaskOrder::Five:
        return user.GetUserModel().hasSpendAllEnergy;
    case TutorialTaskOrder::Six:
        return user.CheckUnlockLab();
    case TutorialTaskOrder::Seven:
        return user.CheckUnlockSocial();
    case TutorialTaskOrder::Eight:
        return user.GetTaskOrderController().GetHighOrderPlaceCount() > 0;
    default:
        return true;
    }
}

bool TutorialTaskController::AllClear() const {
    // Lines without tasks count as finished, but a hidden line with tasks left keeps this false.
    return std::ranges::all_of(EnumValues<TutorialTaskOrder>(), [](TutorialTaskOrder line) {
        return TutorialTaskDatabase::Instance().CheckLineFinished(line);
    });
}

bool TutorialTaskController::HasTaskFinishedOnLineTop() const {
    return std::ranges::any_of(EnumValues<TutorialTaskOrder>(), [this](TutorialTaskOrder line) {
        return IsLineVisible(line) && IsCurrentTaskFinished(line);
    });
}

void TutorialTaskController::RefreshNewTaskLine() {
    for (const auto& [line, display] : LineDisplays()) {
        // Display moves from hidden to new to seen and never back in this class, so a line is
        // announced once even if this runs often.
        if (display == LINE_HIDDEN && IsLineVisible(line)) {
            display = LINE_NEW;
        }
    }
}

bool TutorialTaskController::HasNewTaskLine() const {
    return std::ranges::any_of(LineDisplays(), [](const auto& line) { return line.second == LINE_NEW; });
}

bool TutorialTaskController::ShowLineIfNew(TutorialTaskOrder line) {
    for (const auto& [shown, display] : LineDisplays()) {
        // Lines One to Three have no display field, so they fall through to false.
        if (shown == line && display == LINE_HIDDEN) {
            display = LINE_NEW;
            return true;
        }
    }
    return false;
}

void TutorialTaskController::MarkNewTaskLinesSeen() {
    for (const auto& [line, display] : LineDisplays()) {
        if (display == LINE_NEW) {
            display = LINE_SEEN;
        }
    }
    SendMessageToUpdateBadge();
}

void TutorialTaskController::SendMessageToUpdateBadge() {
    Send(MessageType::TutorialTask_UpdateTask, {}, this);
}

} // namespace Tavrelo::Game
