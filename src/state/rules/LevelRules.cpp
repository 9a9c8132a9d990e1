/*
 * Adds experience to the user model, turns it into levels and pays the reward for them.
 * AddActiveExp raises the level first, and AnnounceLevelUp then sends the message and either opens
 * the popup or notes the old level for later. OnLevelUpPopup reads the new level from the model,
 * so it must run after the raise.
 */
#include "state/rules/LevelRules.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "engine/core/Statics.h"
#include "engine/scene/Scene.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "tasks/rules/SocialSKU.h"
#include "tasks/rules/TaskAchievementController.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

#include <utility>

namespace Tavrelo::Game {
namespace {

constexpr int NO_DELAYED_LEVEL = -1;

struct DelayedLevelUp {
    int oldLevel = NO_DELAYED_LEVEL;
};

int ExpToLeave(int level) {
    return AppContext::GetNeededTotalExpForUserLevel(level, level + 1);
}

} // namespace

void LevelRules::AddActiveExp(int amount, ExpFromType from) {
    UserModel& record = Model();
    record.activeExp += amount;
    // The flag is set in the same step as it is read, so the experience for variation plants is
    // added once per user model.
    if (!std::exchange(record.HasGiftExpRewardForVariationPlants, true)) {
        record.activeExp += GetAllExpRewardForVariationPlants();
    }

    const int oldLevel = record.UserLevel();
    // One gain can buy several levels. With needs of 6 and 10, 20 points rise two levels and leave
    // 4. The subtraction must come before the increment, since the need depends on the level.
    while (record.activeExp >= ExpToLeave(record.userLevel)) {
        record.activeExp -= ExpToLeave(record.userLevel);
        ++record.userLevel;
    }
    if (record.userLevel == oldLevel) {
        Send(MessageType::Model_UserActiveExp_Changed);
    } else {
        AnnounceLevelUp(oldLevel, from);
    }
}

void LevelRules::AnnounceLevelUp(int oldLevel, ExpFromType from) {
    const int newLevel = Model().UserLevel();
    Send(MessageType::Model_UserLevel_Upgrade, {{"FromUserLevel", oldLevel}, {"ToUserLevel", newLevel}});
    if (from != ExpFromType::UnlockPlant && Model().HasTutorialFinished(TutorialPageMode::Main)) {
        int& delayedLevel = delayShowUserLevelAlert_OldLevel();
        if (Scene::ActiveName() != AppContext::LOADING_SCENE) {
            // A reward that still waits is paid with this one, never twice.
            const int waiting = std::exchange(delayedLevel, NO_DELAYED_LEVEL);
            // If level 3 was waiting and the player now goes from 5 to 6, the popup pays levels 4
            // to 6.
            OnLevelUpPopup(waiting > 0 ? waiting : oldLevel);
        } else if (delayedLevel <= 0) {
            // The earliest old level is kept, so further level-ups while loading widen the range
            // that is paid later.
            delayedLevel = oldLevel;
        }
    }
    TaskAchievementController::CheckThenReportScore(SocialSKU::leaderboard_player_level(), newLevel);
    Analytics::LogEvent("player_levelled", {{"level", std::to_string(newLevel)}});
}

float LevelRules::GetUserActiveExpProgress() const {
    return static_cast<float>(Model().activeExp) / static_cast<float>(ExpToLeave(Model().UserLevel()));
}

int LevelRules::GetAllExpRewardForVariationPlants() const {
    int exp = 0;
    for (const auto& world : Model().Worlds()) {
        if (const auto collected = world->GetFullyCollectedVariationPlants()) {
            exp += static_cast<int>(collected->size()) *
                   UserContext::GetExpRewardForVariationPlant(world->GetWorldConfig()->Level, 0);
        }
    }
    return exp;
}

void LevelRules::OnLevelUpPopup(int oldLevel) {
    // The currency is granted before the popup opens, and the popup receives the same amounts to
    // show.
    const int level = Model().UserLevel();
    const CurrencyPriceModel reward = AppContext::GetLevelUpReward(oldLevel, level);
    User().EarnCurrency(reward);
    UIManager::Instance().OpenUI(
        UIType::CollectNewPlantPopupViewCanvas,
        {{"CollectType", CollectPopupType::LevelUp}, {"RewardPrices", reward}, {"Level", level}},
        AssetSourceType::Resources);
}

void LevelRules::ShowDelayedLevelUpPopup() {
    // Reading also clears the note, so a second call does nothing.
    const int oldLevel = std::exchange(delayShowUserLevelAlert_OldLevel(), NO_DELAYED_LEVEL);
    if (oldLevel > 0) {
        OnLevelUpPopup(oldLevel);
    }
}

int& LevelRules::delayShowUserLevelAlert_OldLevel() {
    return Static<DelayedLevelUp>().oldLevel;
}

} // namespace Tavrelo::Game
