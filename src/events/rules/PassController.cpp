/*
 * Turns game messages into progress on the season's tasks. The constructor subscribes the
 * handlers, which translate a message into a task kind and hand it to OnCompletePassTask; that
 * advances the matching tasks, saves them and announces the update. Points are not paid here: a
 * filled task waits until PassRules claims it.
 */
#include "events/rules/PassController.h"

#include "events/rules/PassModel.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskOrderModel.h"

namespace Tavrelo::Game {

PassController::PassController() {
    using enum PassTaskType;
    using Self = PassController;
    // Orders get their own handler because one order can count for two task kinds; the other
    // messages map to one fixed kind.
    Subscribe(MessageType::Model_Complete_Order, this, &Self::OnTaskOrderComplete);
    Subscribe(MessageType::Model_BuyTheSeedPiece, this, &Self::OnEvent<PlantStorePurchase>);
    Subscribe(MessageType::Model_BuySeedPack, this, &Self::OnEvent<PlantStorePurchase>);
    Subscribe(MessageType::Model_OpenLabBox, this, &Self::OnEvent<LabBoxOpen>);
    Subscribe(MessageType::Model_GetExploreReward, this, &Self::OnEvent<ResidentExplore>);
    Subscribe(MessageType::Model_Social_TaskOrder_DonateSuccessed, this, &Self::OnEvent<SocialTask>);
    Subscribe(MessageType::Model_Social_GetExploreReward, this, &Self::OnEvent<SocialExplore>);
    Subscribe(MessageType::Model_Claim_RewardPack, this, &Self::OnEvent<RewardPack>);
    Subscribe(MessageType::Model_PlayRubyAd, this, &Self::OnEvent<RubyAd>);
    Subscribe(MessageType::BoostTimer_Start, this, &Self::OnEvent<BoostTime>);
}

void PassController::Dispose() {
    UnsubscribeAll(this);
}

void PassController::OnCompletePassTask(PassTaskType type) {
    const auto season = Player().GetUserModel().passModel;
    if (!season || !season->IsValid()) {
        return;
    }

    bool changed = false;
    for (const auto& task : season->Tasks) {
        const PassTaskConfig* config = task->GetConfig();
        // A task whose config is not found is skipped. Progress stops at the requirement: 5 of 6
        // becomes 6, and further events leave it there.
        if (!task->claimed && config && config->TaskType == type && task->progress < task->requirement) {
            ++task->progress;
            changed = true;
        }
    }
    if (changed) {
        Player().SavePassModel();
        Send(MessageType::Pass_Task_Update, {}, this);
    }
}

void PassController::OnTaskOrderComplete(const Message& message) {
    const TaskOrderType type = message.Get<std::shared_ptr<TaskOrderModel>>("TaskOrder")->OrderType;
    if (type == TaskOrderType::WitheredPlantOrder) {
        OnCompletePassTask(PassTaskType::DeadWoodOrder);
    }
    if (type == TaskOrderType::High_Normal) {
        OnCompletePassTask(PassTaskType::PurpleGemOrder);
    }
    // Counted for orders of any type, so a withered plant order advances both DeadWoodOrder and
    // PlantOrder tasks.
    OnCompletePassTask(PassTaskType::PlantOrder);
}

template <PassTaskType Type>
void PassController::OnEvent(const Message&) {
    OnCompletePassTask(Type);
}

} // namespace Tavrelo::Game
