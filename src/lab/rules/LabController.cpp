/*
 * Moves lab time forward on the game's timer ticks. CheckThenStartResearch registers a listener
 * for each kind of work that is under way and raises its boost flag; the tick handlers then add
 * the time since each flask's checkpoint, finish what has run out, announce it and drop the flag.
 * Because time is measured from the checkpoint, the first tick after a pause also counts the time
 * in between. The state lives in the player's slots and flasks, not in the controller.
 */
#include "lab/rules/LabController.h"

#include "app/rules/AppContext.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "lab/rules/LabSlotModel.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

// On every tick of the game's timer.
constexpr double LAB_TIMER_TRIGGER = -1;

// The checkpoint must have been set when the flask started, or the first call would count from a
// meaningless moment.
void CountFlaskTime(LabIngrediantModel& flask, BoostTimerAffectedFlag process) {
    const DateTime now = AppContext::Instance().UtcNow();
    const double elapsed = (now - flask.CheckPointTime.ToUniversalTime()).TotalSeconds();
    // A clock set back counts nothing, and the time already counted waits for it to catch up.
    if (elapsed < 0) {
        return;
    }
    // The total and the checkpoint move together: from 10:00:00 to 10:00:05, five seconds are
    // converted and added, and the next call starts at 10:00:05. Moving just one of them would
    // count time twice or lose it.
    flask.activeSeconds += Player().GetConvertedDeltaSecondsWithBoostTimer(elapsed, process);
    flask.CheckPointTime = now;
}

} // namespace

void LabController::CheckThenStartResearch() {
    if (!HasPlayer()) {
        return;
    }
    const UserModel& model = Player().GetUserModel();
    const auto isResearching = [](const auto& slot) {
        return slot->slotStatus == LabResearchSlotStatus::Researching;
    };
    // Slots are read without a null check, so CheckThenInitLabResearchSlots has to run before
    // this.
    if (std::ranges::any_of(model.labResearchSlots_v2, isResearching)) {
        StartResearchTimer();
        Player().AddBoostTimerAffectedFlag(BoostTimerAffectedFlag::LabReasearch);
    }
    if (model.freeLabResearchSlots &&
        model.freeLabResearchSlots->slotStatus == LabResearchSlotStatus::FreeWaiting) {
        StartFreeWaitingTimer();
        Player().AddBoostTimerAffectedFlag(BoostTimerAffectedFlag::FreeLabWaiting);
    }
}

void LabController::StartResearchTimer() {
    AppContext::Instance().GetTimerManager().ReplaceListener({this, &LabController::OnResearchTimedEvent},
                                                             LAB_TIMER_TRIGGER);
}

void LabController::StopResearchTimer() {
    AppContext::Instance().GetTimerManager().RemoveListener({this, &LabController::OnResearchTimedEvent});
    // With no tick to come, a boost would otherwise wait for this process for ever.
    Player().RemoveBoostTimerAffectedFlag(BoostTimerAffectedFlag::LabReasearch);
}

void LabController::StartFreeWaitingTimer() {
    AppContext::Instance().GetTimerManager().ReplaceListener({this, &LabController::OnFreeWaitingTimedEvent},
                                                             LAB_TIMER_TRIGGER);
}

void LabController::StopFreeWaitingTimer() {
    AppContext::Instance().GetTimerManager().RemoveListener({this, &LabController::OnFreeWaitingTimedEvent});
    Player().RemoveBoostTimerAffectedFlag(BoostTimerAffectedFlag::FreeLabWaiting);
}

void LabController::OnResearchTimedEvent() {
    UserContext& user = Player();
    for (const auto& slot : user.GetUserModel().labResearchSlots_v2) {
        LabIngrediantModel* flask = slot->ingrediantModel.get();
        // CompleteLabResearch changes this status, so a finished flask is not completed again on
        // the next tick.
        if (!flask || flask->status != LabIngrediantStatus::Researching) {
            continue;
        }
        CountFlaskTime(*flask, BoostTimerAffectedFlag::LabReasearch);
        // The remainder is never negative. It is also zero for a flask whose config is unknown,
        // which therefore completes at once.
        if (flask->remainSeconds() > 0) {
            continue;
        }
        // Comes before the message, so that listeners find the slot completed and its box filled.
        user.CompleteLabResearch(*slot);
        user.GetUserModel().showCHECKOnLabIcon = true;
        SendResearchCompleteMessage(slot);
    }
    // The slots share one flag, so it is dropped after the whole loop and not after the first
    // flask.
    user.RemoveBoostTimerAffectedFlag(BoostTimerAffectedFlag::LabReasearch);
}

void LabController::OnFreeWaitingTimedEvent() {
    UserContext& user = Player();
    // A copy of the pointer keeps this slot alive even if a listener of the message puts a new one
    // in its place.
    const auto slot = user.GetUserModel().freeLabResearchSlots;
    if (slot && slot->slotStatus == LabResearchSlotStatus::FreeWaiting && slot->ingrediantModel) {
        CountFlaskTime(*slot->ingrediantModel, BoostTimerAffectedFlag::FreeLabWaiting);
        // Measured against the fixed wait of 21600 seconds, so the research power-up does not
        // shorten it.
        if (slot->ingrediantModel->remainFreeSeconds() <= 0) {
            slot->slotStatus = LabResearchSlotStatus::Free;
            slot->boxModel = user.GenerateLabBoxForIngrediantModel(*slot->ingrediantModel);
            user.GetUserModel().showCHECKOnLabIcon = true;
            SendFreeWaitingCompleteMessage(slot);
        }
    }
    user.RemoveBoostTimerAffectedFlag(BoostTimerAffectedFlag::FreeLabWaiting);
}

void LabController::SendResearchCompleteMessage(const std::shared_ptr<LabSlotModel>& slot) {
    Send(MessageType::Lab_IngrediantResearchCompleted, {{"slot", slot}}, this);
}

void LabController::SendFreeWaitingCompleteMessage(const std::shared_ptr<LabSlotModel>& slot) {
    Send(MessageType::Lab_FreeIngrediantResearchCompleted, {{"slot", slot}}, this);
}

} // namespace Tavrelo::Game
