/*
 * Keeps the charges of the tree and the timer that regrows them, with all state in
 * Model().newPurpleTreeModel. CheckNewPurpleTree creates the model, settles whether the player
 * gets the tree, and resumes a charge that was still growing. NewPurpleTreeGetReward spends a
 * charge and starts the timer if it is idle. OnNewPurpleTreeChargingEvent then counts
 * chargingSeconds down and adds charges until the tree is full.
 */
#include "store/rules/PurpleTreeRules.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "state/rules/CheckPoint.h"
#include "state/rules/Player.h"
#include "store/rules/NewPurpleTreeModel.h"

namespace Tavrelo::Game {

void PurpleTreeRules::CheckNewPurpleTree() {
    if (!Model().newPurpleTreeModel) {
        Model().newPurpleTreeModel = std::make_shared<NewPurpleTreeModel>();
    }
    NewPurpleTreeModel& tree = *Model().newPurpleTreeModel;
    if (tree.state == NewPurpleTreeState::Uninitialized) {
        // The choice is made once, since both branches leave the Uninitialized state. A new tree
        // starts with 4 charges and nothing growing.
        if (!APIManager::IsChinaModify() || Model().is_collectPurplegemButton_Possessed) {
            tree.state = NewPurpleTreeState::Disable;
        } else {
            tree = {NewPurpleTreeState::Initialized, PURPLE_TREE_MAX_AD_TIMES, 0, AppContext::UtcNow()};
        }
        User().SaveUserModel_DB_All();
    }
    if (tree.state != NewPurpleTreeState::Disable && IsNewPurpleTreeInCharging()) {
        ResumeNewPurpleTreeCharging();
    }
}

bool PurpleTreeRules::IsNewPurpleTreeAvailable() const {
    const auto& tree = Model().newPurpleTreeModel;
    return tree && tree->state == NewPurpleTreeState::Initialized;
}

bool PurpleTreeRules::IsNewPurpleTreeInCharging() const {
    return GetNewPurpleTreeChargingTime() > 0;
}

int PurpleTreeRules::GetNewPurpleTreeAdTimes() const {
    const auto& tree = Model().newPurpleTreeModel;
    return tree ? tree->adWatchLeftTimes : 0;
}

double PurpleTreeRules::GetNewPurpleTreeChargingTime() const {
    const auto& tree = Model().newPurpleTreeModel;
    return tree ? tree->chargingSeconds : 0;
}

void PurpleTreeRules::NewPurpleTreeGetReward() {
    // This also covers a missing model, for which GetNewPurpleTreeAdTimes gives 0, so the pointer
    // can be used below.
    if (GetNewPurpleTreeAdTimes() <= 0) {
        return;
    }
    --Model().newPurpleTreeModel->adWatchLeftTimes;
    User().EarnCurrency(CurrencyType::Purplegem, PURPLEGEM_REWARD_EACH_AD);
    // A charge that is already growing keeps its progress. With 4 charges, the first video leaves
    // 3 and starts 10800 seconds; a second one leaves 2 and lets the same count run on.
    if (!IsNewPurpleTreeInCharging()) {
        StartNewPurpleTreeCharging();
    }
    User().SaveUserModel_DB_All();
    Send(MessageType::NewPurpleTree_Ad_Time_Update);
}

void PurpleTreeRules::StartNewPurpleTreeCharging() {
    NewPurpleTreeModel& tree = *Model().newPurpleTreeModel;
    tree.chargingSeconds = PURPLE_TREE_CHARGING_SECONDS;
    tree.chargingCheckPointTime = AppContext::UtcNow();
    ResumeNewPurpleTreeCharging();
}

void PurpleTreeRules::ResumeNewPurpleTreeCharging() {
    AppContext::Instance().GetTimerManager().AddListener(
        {this, &PurpleTreeRules::OnNewPurpleTreeChargingEvent}, -1);
}

void PurpleTreeRules::StopNewPurpleTreeCharging() {
    Model().newPurpleTreeModel->chargingSeconds = 0;
    AppContext::Instance().GetTimerManager().RemoveListener(
        {this, &PurpleTreeRules::OnNewPurpleTreeChargingEvent});
    Send(MessageType::NewPurpleTree_Charging_End);
}

void PurpleTreeRules::OnNewPurpleTreeChargingEvent() {
    NewPurpleTreeModel& tree = *Model().newPurpleTreeModel;
    tree.chargingSeconds -= AdvanceCheckPoint(tree.chargingCheckPointTime);
    if (tree.chargingSeconds > 0) {
        return;
    }
    // Several charges can fall due in one call. With 1 charge and 3600 seconds left, an advance of
    // 25000 gives -21400; two passes bring that to 3 charges and 200 seconds until the next.
    while (tree.chargingSeconds <= 0 && tree.adWatchLeftTimes < PURPLE_TREE_MAX_AD_TIMES) {
        ++tree.adWatchLeftTimes;
        tree.chargingSeconds += PURPLE_TREE_CHARGING_SECONDS;
    }
    // A full tree drops the remainder: chargingSeconds goes to 0, which is also what marks the
    // tree as not charging.
    if (tree.adWatchLeftTimes >= PURPLE_TREE_MAX_AD_TIMES) {
        StopNewPurpleTreeCharging();
    } else {
        Send(MessageType::NewPurpleTree_Charging_End);
    }
}

} // namespace Tavrelo::Game
