/*
 * Describes the two gardens for the player's choice and carries that choice out. Taking the
 * cloud's garden replaces the player in memory, settles the sign-in binding or reward, saves and
 * relaunches. Keeping the phone's garden saves it and hands the account over through
 * AccountReplace. Both paths read currentActionSNSPlatform from AppContext, so the sign-in has to
 * set it beforehand.
 */
#include "home/rules/DataConflictRules.h"

#include "app/rules/AppContext.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "framework/Util.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {
namespace {

// The side is the prefix of every key, which keeps the two halves alike: "Cloud" gives
// "CloudUserLevel" where "Local" gives "LocalUserLevel".
void DescribeGarden(Params& params, const std::string& side, UserModel& garden) {
    params.Add(side + "Time", garden.BackupTimeLocal().ToString("yyyy-MM-dd HH:mm:ss"));
    params.Add(side + "UserName", garden.userName);
    params.Add(side + "UserLevel", std::to_string(garden.UserLevel()));
    params.Add(side + "UnlockedWorld", std::to_string(garden.Worlds().size()));
    params.Add(side + "UnlockedPlants", std::to_string(garden.GetAllPossessedProcessedPlantsCount()));
}

// On a platform that is neither Android nor iOS the answer is None, which sends OnUseCloudData to
// its reward branch.
SNSPlatform SignInOfThisPhone() {
    if (Util::IsAndroidPlatform()) {
        return SNSPlatform::GooglePlay;
    }
    return Util::IsIOSPlatform() ? SNSPlatform::GameCenter : SNSPlatform::None;
}

} // namespace

// The "Cloud" keys are missing when no cloud garden is held, while the "Local" keys are there in
// either case.
Params DataConflictRules::DescribeBothGardens() {
    Params params;
    if (const auto& cloud = AppContext::Instance().cloudUserModel) {
        DescribeGarden(params, "Cloud", *cloud);
    }
    DescribeGarden(params, "Local", Player().GetUserModel());
    return params;
}

void DataConflictRules::OnUseCloudData() {
    AppContext& app = AppContext::Instance();
    if (!app.cloudUserModel) {
        return;
    }
    app.InitUserContext(app.cloudUserModel);
    // Fetched after InitUserContext, so that the changes below go to the context of the adopted
    // garden and not to the one it replaces.
    UserContext& player = Player();
    UIManager::Instance().OpenUI(UIType::WaitingIndicatorCanvas);

    const SNSPlatform platform = SignInOfThisPhone();
    if (platform != SNSPlatform::None && player.HasBindedSNSPlatform(platform)) {
        player.RemoveBindedSNSPlatform(platform);
    } else {
        player.CheckThenRewardForAccountConnect(app.currentActionSNSPlatform);
    }
    // The restart below reads the garden back from the phone, so what was just changed is saved first.
    player.SaveUserModel_DB_All();
    // Sent between the save and the relaunch, when the adopted garden is already stored.
    Send(MessageType::View_LoginFlow_DataConflict_UseCloudDataFinished,
         {{"platform", ToString(app.currentActionSNSPlatform)}});
    app.RelaunchApp();
}

void DataConflictRules::OnUseLocalData() {
    AppContext& app = AppContext::Instance();
    if (!HasPlayer()) {
        return;
    }
    Player().SaveUserModel_DB_All();
    // The waiting page is up before AccountReplace is called, so it covers the time the request
    // takes.
    UIManager::Instance().OpenUI(UIType::WaitingIndicatorCanvas);
    Player().CheckThenRewardForAccountConnect(app.currentActionSNSPlatform);
    app.AccountReplace(app.currentActionSNSPlatform, app.currentActionSNSServiceId);
}

} // namespace Tavrelo::Game
