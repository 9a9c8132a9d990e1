/*
 * Runs the free pack as a cycle of three states. An Uninitialized pack gets its first reward and
 * becomes Initialized, which means ready to claim; a claim pays it and moves to Waiting, and a
 * timer listener counts the cooldown down until the pack is Initialized again. The next reward is
 * drawn when the wait starts, not when it ends, so it is already stored in the model during the
 * cooldown. State changes are announced by message, after the model has been updated.
 */
#include "store/rules/RewardPackRules.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "state/rules/CheckPoint.h"
#include "state/rules/GameFormulas.h"
#include "state/rules/Player.h"
#include "state/rules/RewardPackModel.h"

namespace Tavrelo::Game {

namespace {

using RewardPackWeights = std::array<std::pair<CurrencyType, int>, 3>;

// For up to five worlds, and for more.
constexpr RewardPackWeights RewardPackConfig{
    {{CurrencyType::Energy, 35}, {CurrencyType::Purplegem, 20}, {CurrencyType::Ruby, 11}}};
// These weights add up to 67 and the first set to 66; the draw sums them itself, so a set needs no
// fixed total.
constexpr RewardPackWeights RewardPackConfig2{
    {{CurrencyType::Energy, 30}, {CurrencyType::Purplegem, 20}, {CurrencyType::Ruby, 17}}};

// Walks the weights and takes off each one it passes. With the first set, a draw of 40 is above 35
// and leaves 5, which 20 covers, so the result is Purplegem.
CurrencyType DrawPackCurrency(const RewardPackWeights& weights) {
    int sum = 0;
    for (const auto& [currency, weight] : weights) {
        sum += weight;
    }
    int draw = Random::Shared().Range(0, sum);
    for (const auto& [currency, weight] : weights) {
        if (weight >= draw) {
            return currency;
        }
        draw -= weight;
    }
    // The loop returns for every draw up to the sum; this line gives the remaining path a value.
    return weights.back().first;
}

float DrawPackAmount(CurrencyType currency) {
    Random& random = Random::Shared();
    if (currency == CurrencyType::Energy) {
        // Worth one to four rubies of energy, rounded down to a whole number: a factor of 2.5 at
        // 1700 energy for each ruby gives 4250.
        return std::floor(random.Range(1.0f, 4.0f) *
                          static_cast<float>(GameFormulas::CurrentEnergyEachRuby()));
    }
    if (!APIManager::IsChinaModify()) {
        return 1;
    }
    return static_cast<float>(currency == CurrencyType::Purplegem ? random.Range(2, 4) : random.Range(1, 3));
}

} // namespace

// Brings the pack back to a working state. A Waiting pack needs its listener registered again to
// go on counting, an Uninitialized one needs a first reward, and an Initialized one is left alone,
// so its stored reward is not drawn anew.
void RewardPackRules::CheckRewardPack() {
    if (!Model().rewardPackModel) {
        Model().rewardPackModel = std::make_shared<RewardPackModel>();
    }
    if (!User().CheckUnlockRewardPack()) {
        return;
    }
    if (Model().rewardPackModel->state == RewardPackState::Waiting) {
        ResumeRewardPackCoolDown();
    } else if (IsRewardPackUnInitialized()) {
        InitRewardPack();
    }
}

// The first pack is ready at once, with no cooldown before it.
void RewardPackRules::InitRewardPack() {
    if (!Model().rewardPackModel) {
        Model().rewardPackModel = std::make_shared<RewardPackModel>();
    }
    RewardPackModel& pack = *Model().rewardPackModel;
    UpdateRewardPackReward(pack);
    pack.state = RewardPackState::Initialized;
    pack.rewardPackCheckPointTime = AppContext::UtcNow();
    User().SaveUserModel_DB_All();
    Send(MessageType::RewardPack_State_Change);
}

bool RewardPackRules::IsRewardPackAvailable() const {
    const auto& pack = Model().rewardPackModel;
    return pack && pack->state == RewardPackState::Initialized;
}

bool RewardPackRules::IsRewardPackUnInitialized() const {
    const auto& pack = Model().rewardPackModel;
    return pack && pack->state == RewardPackState::Uninitialized;
}

bool RewardPackRules::InCoolingDownRewardPack() const {
    const auto& pack = Model().rewardPackModel;
    return pack && pack->rewardPackCoolDownSeconds > 0;
}

bool RewardPackRules::ClaimRewardPack(int rate) {
    if (!IsRewardPackAvailable()) {
        return false;
    }
    const RewardPackModel& pack = *Model().rewardPackModel;
    // Paid before the cooldown starts, because StartRewardPackCoolDown overwrites type and value
    // with the next pack's. That call also saves the user model, including the state that blocks a
    // second claim.
    User().EarnCurrency(pack.type, pack.value * static_cast<float>(rate));
    StartRewardPackCoolDown();
    Send(MessageType::Model_Claim_RewardPack);
    return true;
}

int RewardPackRules::GetRewardPackVideoRate() {
    return APIManager::IsChinaModify() ? 3 : 2;
}

void RewardPackRules::UpdateRewardPackReward(RewardPackModel& pack) const {
    // The type goes first, since the amount depends on it.
    pack.type = DrawPackCurrency(Model().Worlds().size() > 5 ? RewardPackConfig2 : RewardPackConfig);
    pack.value = DrawPackAmount(pack.type);
    Log::Info(">>> update reward type: {}", pack.type);
    Log::Info(">>> update reward value: {}", pack.value);
}

void RewardPackRules::StartRewardPackCoolDown() {
    RewardPackModel& pack = *Model().rewardPackModel;
    UpdateRewardPackReward(pack);
    pack.state = RewardPackState::Waiting;
    pack.rewardPackCoolDownSeconds = REWARD_PACK_COOLDOWN_SECONDS;
    pack.rewardPackCheckPointTime = AppContext::UtcNow();
    // Comes after the fields are set, so that the message it sends finds the model already
    // Waiting.
    ResumeRewardPackCoolDown();
    User().SaveUserModel_DB_All();
}

void RewardPackRules::ResumeRewardPackCoolDown() {
    AppContext::Instance().GetTimerManager().AddListener({this, &RewardPackRules::OnRewardPackCoolDownEvent},
                                                         -1);
    Send(MessageType::RewardPack_State_Change);
}

void RewardPackRules::OnRewardPackCoolDownEvent() {
    RewardPackModel& pack = *Model().rewardPackModel;
    // The check point is passed along to be moved forward, so that each event subtracts just the
    // time since the previous one.
    pack.rewardPackCoolDownSeconds -= AdvanceCheckPoint(pack.rewardPackCheckPointTime);
    if (pack.rewardPackCoolDownSeconds > 0) {
        return;
    }
    // The last step usually overshoots, for example to -0.4. Zero keeps InCoolingDownRewardPack,
    // which reads the seconds and not the state, in line with Initialized.
    pack.rewardPackCoolDownSeconds = 0;
    pack.state = RewardPackState::Initialized;
    // A listener left in place would announce the ready pack again at each further event.
    AppContext::Instance().GetTimerManager().RemoveListener(
        {this, &RewardPackRules::OnRewardPackCoolDownEvent});
    Send(MessageType::RewardPack_State_Change);
}

} // namespace Tavrelo::Game
