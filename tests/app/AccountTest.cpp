/*
 * Checks the account rules of AppContext against a scripted server. A test starts the game, sets
 * the answer for a path, calls a rule and runs frames until the answer has been handled; then it
 * looks at the request sent, the messages raised and the player's record. Answers stay in force
 * until they are replaced or cleared, and the requests go on being collected when a test starts
 * the game again.
 */
#include "app/AppTest.h"
#include "device/Facebook.h"
#include "device/PlayGames.h"
#include "device/SimulatedSheets.h"
#include "engine/core/Clock.h"
#include "engine/core/FieldTable.h"
#include "engine/scene/FrameLoop.h"
#include "framework/LocalizationService.h"
#include "home/rules/DataConflictRules.h"

namespace Tavrelo::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class AccountTest : public AppTest {
protected:
    static constexpr const char* UPDATE = "/member/update";
    static constexpr const char* CONNECT = "/account/connect";

    // Opens the platform's sheet and picks a label, which may also be Cancel. ChooseOnSheet runs
    // four frames afterwards, so the scripted answer to the connect request has been dealt with on
    // return.
    static void SignIn(SNSPlatform platform, std::string_view choice) {
        App().PerformSNSLogin(platform);
        ChooseOnSheet(choice);
    }
};

TEST_F(AccountTest, AnUploadLeavesOutSecretsAndPhoneOnlyFields) {
    Start();
    Model().userName = "Moss";
    // Starts with the same "secret-" as the token that the scripted login hands out, so one search
    // of the sent text covers both.
    Model().FitbitToken = "secret-fitness";
    App().MemberUpdate(true);
    App().AccountReplace(SNSPlatform::TapTap, "account");
    RunFrames();

    const std::string gameData = FieldSent(UPDATE, "gameData");
    EXPECT_EQ(FieldSent(UPDATE, "forced"), "True");
    EXPECT_EQ(FromJsonText<UserModel>(gameData).userName, "Moss");
    for (const char* phoneOnly :
         {"m_socialMessageList", "m_systemMessageList", "m_friendModelList", "m_recommendedFriendlList",
          "IsRecommendedFriendTrigger", "RangeIndex", "HasNewSocialMessage", "HasSocialOrderFinishMessage",
          "hasRecommendedEnabled", "hasFilterByFreeResident", "hasFilterByBackpack", "isNotificationModified",
          "isNotificationTrigged", "worldIds"}) {
        // The quotes make the search match a whole key and not a part of a longer one.
        EXPECT_THAT(gameData, Not(HasSubstr(fmt::format("\"{}\"", phoneOnly))));
    }
    EXPECT_THAT(gameData, Not(HasSubstr("secret-")));
    // The replace request is less strict: it keeps this field, which the upload leaves out, but it
    // must not carry the secrets either.
    EXPECT_THAT(FieldSent("/account/replace", "member"), HasSubstr("isNotificationModified"));
    EXPECT_THAT(FieldSent("/account/replace", "member"), Not(HasSubstr("secret-")));
}

TEST_F(AccountTest, TheAutomaticUploadIsDueOnWifiFiveMinutesAfterTheLastConfirmedOne) {
    Start();
    // A zone eight hours ahead of UTC, in which a server time misread as local would throw the
    // five minutes far off.
    ASSERT_TRUE(Clock::SetTimeZone("Asia/Shanghai"));
    const Json confirmation =
        Json::Object({{"updateInfo", Json::Object({{"time", Clock::UtcNow().ToIsoString()}})}});
    // A refusal that carries a valid time still does not count as a confirmation, so the upload
    // stays due.
    answers[UPDATE] = Failure(1002, "Stale", confirmation);
    App().MemberUpdate(false);
    RunFrames();
    EXPECT_TRUE(User().IsNeededUploadData());

    answers[UPDATE] = Success(confirmation);
    App().MemberUpdate(false);
    RunFrames();
    // Exactly 300 seconds is not yet due; one more second makes it due.
    Clock::Advance(TimeSpan::FromSeconds(300));
    EXPECT_FALSE(User().IsNeededUploadData());
    Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(User().IsNeededUploadData());
    // The upload is still overdue here, and the change from wifi alone holds it back.
    Device::Settings::Current().network = Device::Network::Carrier;
    EXPECT_FALSE(User().IsNeededUploadData());
}

TEST_F(AccountTest, APendingResidentGoesWithEveryUploadUntilOneSucceeds) {
    Start();
    const MessageLog results({MessageType::Model_LoginFlow_MemberUpdateSuccessed,
                              MessageType::Model_LoginFlow_MemberUpdateFailed});
    Model().isNeedUpdateWithResident = true;
    Model().needUpdateWithResidentId = 3;
    // An empty answer means that the request gets no response at all, unlike a refusal.
    answers["/member/updateWithResident"] = std::nullopt;
    // The first upload fails without a response, so resident 3 stays pending. The second goes to
    // the same path, now with the default success, which settles it and carries no flag. The third
    // is a plain upload again and brings its flag 7 back. That makes two requests with a resident
    // out of three uploads.
    for (int upload = 0; upload < 3; ++upload) {
        App().MemberUpdate(false, 7);
        RunFrames();
        answers.clear();
    }
    EXPECT_EQ(RequestsTo("/member/updateWithResident").size(), 2u);
    EXPECT_EQ(FieldSent("/member/updateWithResident", "residentId"), "3");
    EXPECT_EQ(results.Types().at(0), MessageType::Model_LoginFlow_MemberUpdateFailed);
    EXPECT_FALSE(results[1].Has("flag"));
    EXPECT_EQ(results[2].Get<int>("flag"), 7);
}

TEST_F(AccountTest, AnswersForAPlayerWhoIsGoneChangeNothing) {
    Start();
    const MessageLog results({MessageType::Model_LoginFlow_MemberUpdateSuccessed,
                              MessageType::Model_LoginFlow_AccountConnectSuccessed});
    App().MemberUpdate(false);
    App().AccountConnect(SNSPlatform::TapTap, "account", false);
    App().PerformSNSLogin(SNSPlatform::TapTap);
    // The relaunch comes while an upload, a connection and an open sheet are still waiting. The
    // sheet is answered after the new loading, so a late callback from before has its chance to do
    // harm.
    App().RelaunchApp();
    RunLoading();
    ChooseOnSheet("Alder");

    EXPECT_EQ(results.Count(), 0);
    EXPECT_FALSE(User().IsBindedToAnySNSPlatform());
}

TEST_F(AccountTest, BindingPaysOnceForEachPlatform) {
    Start();
    const double rubies = Possessed(CurrencyType::Ruby);
    SignIn(SNSPlatform::TapTap, "Cancel");
    // Cancelling the sheet must not reach the server.
    EXPECT_TRUE(RequestsTo(CONNECT).empty());

    SignIn(SNSPlatform::TapTap, "Alder");
    EXPECT_EQ(FieldSent(CONNECT, "service"), "TapTap");
    // Compares the stored id with the one sent, so the test need not know which id the sheet makes
    // up for Alder.
    EXPECT_EQ(User().GetSNSUserModel(SNSPlatform::TapTap)->snsUserId, FieldSent(CONNECT, "accountId"));
    EXPECT_EQ(RequestsTo(UPDATE).size(), 1u);

    App().PerformSNSLogout(SNSPlatform::TapTap);
    RunFrames();
    EXPECT_FALSE(User().IsBindedToAnySNSPlatform());
    // A second account on the same platform, after a logout, binds but earns nothing: the total is
    // 10 rubies more than at the start, not 20.
    SignIn(SNSPlatform::TapTap, "Birch");
    EXPECT_TRUE(User().HasBindedSNSPlatform(SNSPlatform::TapTap));
    EXPECT_EQ(Possessed(CurrencyType::Ruby), rubies + 10);
}

TEST_F(AccountTest, AnAccountWithAnotherMembersGardenIsAConflictAndAnythingLessAFailure) {
    Start();
    const MessageLog results({MessageType::Model_LoginFlow_AccountConnectFailed,
                              MessageType::Model_LoginFlow_AccountConnect_MakeUserChooseDataToBinded});
    const Json other =
        Json::Object({{"id", "member2"}, {"account", Json::Array()}, {"gameData", GameData("cloud", 9)}});
    // Each flaw spoils one field of an otherwise good member: game data missing, game data cut
    // short, and an id that would not do as a file name. The refusal is then told in the server's
    // words and no cloud garden is kept.
    for (const Json::Member& flaw :
         Json::Members{{"gameData", nullptr}, {"gameData", "{cut"}, {"id", "../up"}}) {
        Json flawed = other;
        flawed.Set(flaw.first, flaw.second);
        answers[CONNECT] = Failure(3001, "Taken", Json::Object({{"member", flawed}}));
        SignIn(SNSPlatform::TapTap, "Alder");
        EXPECT_EQ(results.Last().Get<std::string>("errorMessage"), "Taken") << flaw.first;
        EXPECT_FALSE(App().cloudUserModel);
    }

    answers[CONNECT] = Failure(3001, "Taken", Json::Object({{"member", other}}));
    SignIn(SNSPlatform::TapTap, "Alder");
    EXPECT_EQ(results.Types().back(), MessageType::Model_LoginFlow_AccountConnect_MakeUserChooseDataToBinded);
    // The game data inside carries the id "stale", so this shows that the member's own id wins.
    EXPECT_EQ(App().cloudUserModel->Id, "member2");
    EXPECT_EQ(App().cloudUserModel->userName, "cloud");
    EXPECT_FALSE(User().IsBindedToAnySNSPlatform());

    // Until now nothing was bound. The replacement uses the platform and account id remembered
    // from the sign-in that met the conflict.
    App().AccountReplace(App().currentActionSNSPlatform, App().currentActionSNSServiceId);
    RunFrames();
    EXPECT_EQ(User().GetSNSUserModel(SNSPlatform::TapTap)->snsUserId, FieldSent(CONNECT, "accountId"));
}

TEST_F(AccountTest, TheCloudGardenTakenInAConflictKeepsItsBindingRewardAcrossTheRestart) {
    Start();
    const Json other =
        Json::Object({{"id", "member2"}, {"account", Json::Array()}, {"gameData", GameData("cloud", 9)}});
    answers[CONNECT] = Failure(3001, "Taken", Json::Object({{"member", other}}));
    SignIn(SNSPlatform::TapTap, "Alder");
    ASSERT_TRUE(App().cloudUserModel);
    // Read before the choice, because the reward is added to the cloud garden's balance and not to
    // this phone's.
    const double cloudRubies = App().cloudUserModel->currencyProperty()[CurrencyType::Ruby].Possessed();

    // The loading that follows logs in again, and the scripted login must by then answer as the
    // member whose garden was taken.
    member.Set("id", "member2");
    DataConflictRules::OnUseCloudData();
    RunLoading();
    ASSERT_TRUE(IsAtHome());
    EXPECT_EQ(Model().userName, "cloud");
    EXPECT_TRUE(Model().HasBindedPlatform.ValueOr(SNSPlatform::TapTap));
    EXPECT_EQ(Possessed(CurrencyType::Ruby), cloudRubies + AppContext::RUBY_REWARD_FOR_ACCOUNT_CONNECT);
}

TEST_F(AccountTest, ASilentDisconnectOnlyCallsItsCompletion) {
    Start();
    SignIn(SNSPlatform::TapTap, "Alder");
    const MessageLog failures(MessageType::Model_LoginFlow_AccountDisconnectFailed);
    std::vector<bool> outcomes;
    answers["/account/disconnect"] = Failure(503, "Resting");
    App().AccountDisconnect(SNSPlatform::TapTap, FieldSent(CONNECT, "accountId"), true,
                            [&](bool success) { outcomes.push_back(success); });
    // The completion holds a reference to outcomes, so it has to run while the list is alive.
    // Matching a single false also shows that it is called just once.
    RunFrames();

    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_EQ(failures.Count(), 0);
    EXPECT_TRUE(User().IsBindedToAnySNSPlatform());
}

TEST_F(AccountTest, ADeletedPlayerIsNeverSavedOrNamedAgain) {
    Start();
    // A refusal is told in the server's words as they stand, and in none where it sent none.
    for (const std::string words : {"Resting", ""}) {
        answers["/member/deleteMember"] = Failure(503, words);
        App().AccountDelete();
        RunFrames();
        EXPECT_EQ(Alert().Get<std::string>("Detail"), words);
        // A refused deletion leaves the player signed in under the same id.
        EXPECT_EQ(App().CurrentUserId(), MEMBER_ID);
        PressAlert("LeftAction");
    }

    // Without a scripted answer the deletion gets the default success.
    answers.clear();
    App().AccountDelete();
    RunFrames();
    PressAlert("LeftAction");
    EXPECT_TRUE(FrameLoop::QuitRequested());

    // The same data folder is used again, so the deleted player's database would still be found if
    // it had been left or written anew. The login must go out without an id, for which FieldSent
    // returns "absent".
    member.Set("id", "member2");
    Start();
    EXPECT_FALSE(Files::Exists(folder / "member1.db"));
    EXPECT_EQ(FieldSent("/member/login", "id"), "absent");
}

TEST_F(AccountTest, GooglePlayIsForTheWorldEditionAndStopsAskingOnceRefused) {
    Start();
    App().PerformSNSLogin(SNSPlatform::GooglePlay);
    App().PerformSNSLogin(SNSPlatform::Facebook);
    EXPECT_FALSE(Device::SimulatedSheets::Instance().Current());

    // The edition is read at launch, so the game has to be started again.
    options.edition = Device::Edition::World;
    Start();
    SignIn(SNSPlatform::GooglePlay, "Cancel");
    EXPECT_TRUE(Model().IsCloseAutoLoginSNSPlatform);
    SignIn(SNSPlatform::GooglePlay, "Alder");
    EXPECT_FALSE(Model().IsCloseAutoLoginSNSPlatform);

    // Already signed in, so no sheet needs an answer. This sends a second connect request, but
    // neither a second upload nor a second bound user follows.
    App().PerformSNSLogin(SNSPlatform::GooglePlay);
    RunFrames(4);
    EXPECT_EQ(RequestsTo(CONNECT).size(), 2u);
    EXPECT_EQ(RequestsTo(UPDATE).size(), 1u);
    EXPECT_EQ(Model().BindedSNSUsers().size(), 1u);

    // The session ends outside the game. The return with just the achievements flag set is where
    // the game finds out, drops the binding and stops signing in by itself.
    Device::Service<Device::PlayGames>().SignOut();
    App().RemoveAllRelauchFlags();
    App().AddRelauchFlag(RelauchFlag::GooglePlay_Achievements);
    GoAway(30);
    PassTime(1.5);
    EXPECT_FALSE(User().IsBindedToAnySNSPlatform());
    EXPECT_TRUE(Model().IsCloseAutoLoginSNSPlatform);
}

// Signs in at once, as someone whose name is ten characters, each with a combining accent.
class AccentedFacebook : public Device::Facebook {
public:
    // An "e" and its accent are two code points and three bytes in UTF-8. Ten characters are thus
    // 20 code points, and a cut after eight of those would leave four letters instead of eight.
    static std::string Name(int length) { return Join(std::vector<std::string>(length, "e\u0301"), ""); }

    void Init(std::function<void()>) override {}
    bool IsInitialized() override { return true; }
    void ActivateApp() override {}
    // Calls back before it returns, so there is no sheet to choose on.
    void LogIn(const std::vector<std::string>&, ResultHandler onResult) override { onResult({}); }
    void LogOut() override { isLoggedIn = false; }
    bool IsLoggedIn() override { return isLoggedIn; }
    std::string UserId() override { return userId; }
    void ShareLink(const std::string&, const std::string&, const std::string&, ResultHandler) override {}
    void Query(const std::string&, ResultHandler onResult) override {
        onResult({.rawResult = Json::Object({{"name", Name(10)}}).Dump()});
    }

    bool isLoggedIn = true;
    std::string userId = "first";
};

TEST_F(AccountTest, FacebookGivesEightCharactersOfItsNameAndAStrangersSessionEnds) {
    Start();
    AccentedFacebook& facebook = Device::Install<Device::Facebook, AccentedFacebook>();
    App().PerformSNSLogin(SNSPlatform::Facebook);
    RunFrames();
    EXPECT_EQ(Model().userName, AccentedFacebook::Name(8));

    // The check at the top of the second round shows that coming back as "first" kept the session.
    // Coming back as "stranger" then ends it, which the line after the loop confirms.
    for (const char* userId : {"first", "stranger"}) {
        EXPECT_TRUE(facebook.isLoggedIn);
        facebook.userId = userId;
        GoAway(400);
        RunLoading();
    }
    EXPECT_FALSE(facebook.isLoggedIn);
}

} // namespace
} // namespace Tavrelo::Game
