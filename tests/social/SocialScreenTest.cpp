/*
 * Plays the social screens through scripts of taps and waits, and checks what the player sees,
 * what the player's records hold and which requests went out. Most tests first hand the requests
 * over to canned answers, store an answer by request name, and then open the tab or tap the button
 * that sends the request. An answer therefore has to stand before the step that needs it, and a
 * request with none stored serves as a failed connection. Tests of a single row skip the lists and
 * fill a row of the prefab directly.
 */
#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "device/Clipboard.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Clock.h"
#include "engine/gfx/Bitmap.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/AssetManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "social/CannedServer.h"
#include "social/rules/FriendModel.h"
#include "social/rules/SocialSeedPackModel.h"
#include "social/rules/SocialTaskOrderController.h"
#include "social/rules/SystemFriendModel.h"
#include "social/views/SocialAvatarUtil.h"
#include "social/views/friends/FriendListControls.h"
#include "social/views/friends/PlayerRows.h"
#include "social/views/orders/SocialPlantElementView.h"
#include "support/MessageLog.h"
#include "support/TempFolder.h"
#include "ui/alerts/GardenScreenTest.h"
#include "worlds/rules/SeedBagIngrediantConfigDatabase.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

using testing::HasSubstr;

class SocialScreen : public GardenScreenTest, protected CannedServer {
protected:
    // Logs in to the real server, which then gives way to the canned one.
    void Begin() {
        // The script has to run before TakeOverRequests, because the login still needs the real
        // server. The 25 kinds also lie past the 24 at which the player's own resident is
        // unlocked.
        Play("grant kinds 25");
        // Marks the alert as having come up already; none of the scripts below has a step that
        // would close it.
        Player().GetUserModel().HasRecommendedAlertTriggered = true;
        TakeOverRequests();
    }

    // The answer is stored before the tap that opens the screen. The wait ends at RewardButton,
    // which belongs to the player's own row and so appears for an empty list too. It does not
    // prove that the friends have arrived: a test that depends on them waits for
    // WaitingIndicatorCanvas to go.
    void OpenFriendsTab(Json::Items friends) {
        Answer("getFriendsByGameId", Json::Object({{"friends", Json::Array(std::move(friends))}}));
        Play(R"(tap SocialBarButton
                until RewardButton)");
    }

    // Each of them asks for the same plants.
    void OpenHelpTab(const std::vector<std::string>& friendIds) {
        Json::Items entries;
        for (const std::string& id : friendIds) {
            entries.push_back(Entry(id));
        }
        OpenHelpTabOf(entries);
    }

    // Makes one order and hands it to every entry as its socialOrder. An empty list is allowed:
    // m_order is still made, and the garden's own friend still brings a ButtonDonate for the
    // script to find.
    void OpenHelpTabOf(const Json::Items& entries) {
        m_order = Player().GetSocialTaskOrderController().GenerateSocialTaskOrder();
        m_order->OpenAtOnce();
        Json::Items askers;
        for (const Json& entry : entries) {
            // The order travels as JSON text inside the entry, written at this moment. Later
            // changes to m_order do not reach these entries.
            askers.push_back(With(entry, "socialOrder", ToJsonText(m_order)));
        }
        Answer("getFriendsOrders", Json::Object({{"friends", Json::Array(askers)}}));
        // The same entries answer both requests, so whoever asks for plants is also a listed
        // friend. The script stocks the wanted plants, then leaves the tab and comes back, so that
        // the rows are opened anew with the plants in stock. The last wait keeps a test from
        // tapping while that is going on.
        OpenFriendsTab(askers);
        Play(R"(tap TabBar/item_3
                until ButtonDonate
                stock-for-friends
                tap TabBar/item_2
                tap TabBar/item_3
                until-no WaitingIndicatorCanvas)");
    }

    // Writes the donor into the first sub-order of m_order itself, not into a copy, so the donor
    // stays there until a later call replaces it. The change must come before Answer, which gets
    // the order as text. The tests pass 4002 for a donation that came second.
    void AnswerDonation(const std::string& donorName, int errorCode = 0) {
        m_order->AllSubOrders()[0]->MemberDonated = {donorName, "", "donor"};
        Answer("donateForSocialOrder", Json::Object({{"order", ToJsonText(m_order)}}), errorCode);
    }

    // Counts the player's grown plants of the kind that the first sub-order wants. Tests take the
    // count before and after a donation: an equal count means that the plant was kept.
    size_t HeldOfFirstWish() const {
        const std::string& kind = m_order->AllSubOrders()[0]->PlantConfigId;
        return Player().GetMaxGrowthedPlantModelsFromAllPossessedPlants(kind).size();
    }

    // Gives the entry a single resident. The list goes in as text that holds JSON, hence the Dump,
    // and visits becomes the resident's sendTimes.
    static Json WithResident(Json entry, const std::string& status, int visits = 3) {
        const Json resident = Json::Object({{"status", status}, {"sendTimes", visits}});
        return With(std::move(entry), "socialResidents", Json::Array({resident}).Dump());
    }

    // Changes one key inside the nested gameData and keeps the others. The entry passed in stays
    // as it was, so a test can send the plain and the changed form side by side.
    static Json WithGameData(const Json& entry, std::string_view key, Json value) {
        return With(entry, "gameData", With(entry["gameData"], key, std::move(value)));
    }

    // Stores the host as the answer to the visit, then lists the same host with a userLevel of 99.
    // The level is changed in the list alone. Both answers are in place before VisitButton is
    // tapped, and the wait ends once the visit shows exploreInfo.
    void Visit(const Json& host) {
        Answer("getMemberPublicDataByGameId", host);
        OpenFriendsTab({WithGameData(host, "userLevel", 99)});
        Play(R"(tap row:Name*/**/VisitButton
                until exploreInfo)");
    }

    // The one order that the askers share. It is empty until OpenHelpTab or OpenHelpTabOf has run,
    // so AnswerDonation and HeldOfFirstWish may be called only after one of them.
    SocialOrderPtr m_order;
};

TEST_F(SocialScreen, OnlyAnAvatarWithAWebAddressIsFetched) {
    Begin();
    const TempFolder folder;
    const Path picture = folder / "local.png";
    // An ASSERT, because the next lines dereference what is read back from this path.
    ASSERT_TRUE(Bitmap(64, 48, {70, 130, 220, 255}).SavePng(picture));
    Serve("web.png", *Files::Read(picture));
    Serve("local.png", *Files::Read(picture));

    OpenFriendsTab({WithGameData(Entry("a", 99), "userProfileImage", "https://example.org/web.png"),
                    WithGameData(Entry("b", 98), "userProfileImage", "file://http" + picture.string())});
    Play(R"(until "row:Name of a/**/PhotographSNS"
            swipe content_friends/CollectionView 0 600
            wait 1s
            expect "row:Name of b/**/Photograph")");
    EXPECT_FALSE(sent.contains("local.png"));
    Look("SocialCanvas", "social-web-avatar");
}

// A row of the friends tab, filled outside the list.
Node& FriendsTabRow(const std::string& cell) {
    // The row is not part of an open list, so no list removes it. The caller destroys it after
    // use, as each test here does.
    return AssetManager::LoadTemplate("prefab_social", cell).Instantiate();
}

TEST_F(SocialScreen, AnAvatarTextNamesAPictureOfTheSheetOrWaitsForTheWeb) {
    Begin();
    // An empty text gives the default picture, and a name found in the sheet gives that picture.
    // An unknown name leaves the image without a sprite, although its node stays active. The last
    // text contains "http" without being a web address: it shows the default picture and must not
    // be fetched.
    const struct {
        std::string avatar;
        std::string picture;
    } cases[] = {{"", "bg_avatartest_setting.png"},
                 {"bg_avatar_03", "bg_avatar_03.png"},
                 {"icon_friendadd", "icon_friendadd.png"},
                 {"no_such_picture", ""},
                 {"file://http/local.png", "bg_avatartest_setting.png"}};
    for (const auto& c : cases) {
        Node& cell = FriendsTabRow("SocialRecommendFriendViewCell");
        cell.Child<SocialAvatarUtil>("left/avatar").OnLoad(c.avatar);
        EXPECT_TRUE(cell.Child("left/avatar/Photograph").ActiveSelf()) << c.avatar;
        const Sprite& shown = cell.Child<Image>("left/avatar/Photograph").GetSprite();
        EXPECT_EQ(shown ? shown.Name() : "", c.picture) << c.avatar;
        cell.Destroy();
    }
    // Gives a fetch that was wrongly begun the time to show up in sent.
    Play("wait 500ms");
    EXPECT_FALSE(sent.contains("local.png"));
}

TEST_F(SocialScreen, TheOwnRowOffersToWakeOnlyOnceTheResidentIsUnlockedAndVisited) {
    struct Case {
        int kinds;
        int visits;
        std::string button;
        std::string opens;
    };
    // The limit is 24 kinds: with 23 the alert names the 1 that is still needed. With 24 and no
    // visits the button stays grey and says that there is no reward yet; with 24 and 2 visits it
    // turns green and opens the page for waking. A grey button can still be tapped and then tells
    // why.
    const std::vector<Case> cases{
        {23, 4, "btn_orange_task_gray", "\"text:" + Tr("social.friends.residents.lockAlert.desc", 1) + "\""},
        {24, 0, "btn_orange_task_gray", "key:social.friends.noRewardAlert.desc"},
        {24, 2, "btn_green_research", "SocialAwakeResidentCanvas"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.button + " " + row.opens);
        Play("grant kinds " + std::to_string(row.kinds));
        auto& residents = Player().GetUserModel().SocialSeedPackModelList();
        residents = {std::make_shared<FriendSeedPackModel>(), std::make_shared<FriendSeedPackModel>()};
        // The second of the two residents gets the visits, so a row that looked at the first alone
        // would miss them.
        residents[1]->sendTimes = row.visits;
        Node& cell = FriendsTabRow("SocialMyselfViewCell");
        cell.Require<SocialMyselfViewCell>().UpdateContent();
        EXPECT_EQ(cell.Child<Image>("right/RewardButton").GetSprite().Name(), row.button + ".png");
        cell.Child<Button>("right/RewardButton").onClick.Raise();
        // The back step closes what this case has opened, so that the next case starts without it.
        Play("until " + row.opens + "\nback\nwait 300ms");
        cell.Destroy();
    }
}

TEST_F(SocialScreen, QuickCollectOpensTheBagsAtListedFriendsThenTellsAndReloads) {
    Begin();
    Player().BuyIAPSkinsSuccess(SkinsRef::Zeveradu_20, SkinsType::Zeveradu);
    ExplorerList& returned = Player().GetUserModel().FinishedSocialSeedPackModels();
    const auto* bag =
        AppContext::Instance().GetSeedBagIngrediantConfigDatabase().GetSeedBagIngrediantConfigByWorldAndLevel(
            1, 1);
    // Two bags lie at friend "a", one at the built-in friend "0" and one at somebody who is not
    // listed. The answer below lists just "a" and "b", yet "0" counts as a friend too. So three
    // bags are opened and the stranger's is left.
    for (const char* id : {"a", "0", "a", "stranger"}) {
        returned.push_back(std::make_shared<SocialSeedPackModel>(
            SocialSeedPackModel{AppContext::UtcNow(), bag->configId, id, 1}));
    }
    OpenFriendsTab({Entry("a"), Entry("b")});
    // The row takes the friends' counts of bags once the list has come.
    Play("until-no WaitingIndicatorCanvas");
    // Looks the button up again at each call, because the reload that follows a collection may
    // rebuild the rows and leave a kept pointer stale.
    const auto button = [this] {
        Node& tab = Phone().Require("content_friends");
        return &tab.GetAllInChildren<SocialZeveraduViewCell>().at(0)->GetNode().Child("Content/Button");
    };
    EXPECT_EQ(button()->Require<Image>().GetSprite().Name(), "btn_green_research.png");

    using enum MessageType;
    // Listening starts after the tab has loaded, so messages from the opening do not count. The
    // log keeps listening until the end of the test.
    const MessageLog log({Model_Social_GetExploreReward, Model_Task_Updated, View_Social_Friend_Reload});
    button()->Require<Button>().onClick.Raise();
    Play(R"(until AlertCanvas
            expect-no WaitingIndicatorCanvas)");
    // The order matters: one reward message for each of the three opened bags, then a single task
    // update, and the reload last, when the bags are already gone.
    EXPECT_THAT(log.Types(),
                testing::ElementsAre(Model_Social_GetExploreReward, Model_Social_GetExploreReward,
                                     Model_Social_GetExploreReward, Model_Task_Updated,
                                     View_Social_Friend_Reload));
    Play("expect \"text:" + Tr("social.quickCollect.title") +
         "\"\nexpect \"text:" + Tr("social.quickCollect.confirm") + "\"");
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(returned.size(), 1);
    EXPECT_EQ(returned[0]->friendUserID, "stranger");

    Play(R"(back
            until-no AlertCanvas
            wait 300ms)");
    // With no friend's bag left the button is grey. Tapping it again must send none of the watched
    // messages, so the count stays at the 5 from the first tap.
    EXPECT_EQ(button()->Require<Image>().GetSprite().Name(), "btn_orange_task_gray.png");
    button()->Require<Button>().onClick.Raise();
    Play("wait 300ms");
    EXPECT_EQ(log.Count(), 5);
}

TEST_F(SocialScreen, ARecommendedPlayerTellsTheirLastVisitAndTheirFreeResidents) {
    const auto resident = [](const char* status, TimeSpan untilHome) {
        auto model = std::make_shared<FriendSeedPackModel>();
        model->status = status;
        model->returnTime = AppContext::UtcNow() + untilHome;
        return model;
    };
    struct Case {
        // Zero stands for a player without any login date, not for one who was here today: the
        // loop below then leaves lastLoginDate unset.
        double daysAway;
        ResidentList residents;
        std::string lastLogin;
        std::string residentState;
    };
    // A resident is free when it is awake and its return time has passed. The first is due back
    // now and the second came back two hours ago, so both count. The third is still away for an
    // hour and the fourth sleeps, which makes 2.
    const ResidentList twoFree{resident("awake", TimeSpan()), resident("awake", -TimeSpan::FromHours(2)),
                               resident("awake", TimeSpan::FromHours(1)), resident("sleep", TimeSpan())};
    // One day away still reads as currentDays, while a day and a half reads as 1 day. Where there
    // is no date or no free resident, the text is hidden instead of showing a zero.
    const std::vector<Case> cases{
        {1.0, twoFree, Tr("social.friends.lastLogin.currentDays"), Tr("social.friends.info.residents", 2)},
        {1.5, {}, Tr("social.friends.lastLogin.days", 1), ""},
        {0, {resident("sleep", TimeSpan())}, "", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.daysAway);
        auto stranger = std::make_shared<FriendModel>();
        stranger->userID = "r";
        stranger->friendData.seedPackInfoV2 = row.residents;
        if (row.daysAway > 0) {
            stranger->friendData.lastLoginDate = AppContext::UtcNow() - TimeSpan::FromDays(row.daysAway);
        }
        Node& cell = FriendsTabRow("SocialRecommendFriendViewCell");
        auto& view = cell.Require<SocialRecommendFriendViewCell>();
        view.UpdateContents(stranger);
        EXPECT_EQ(cell.Child("left/TextLastLogin").ActiveSelf(), !row.lastLogin.empty());
        EXPECT_EQ(cell.Child("left/TextLastLoginDesc").ActiveSelf(), !row.lastLogin.empty());
        if (!row.lastLogin.empty()) {
            EXPECT_EQ(cell.Child<Text>("left/TextLastLogin").GetText(), row.lastLogin);
        }
        EXPECT_EQ(cell.Child("right/TextResidentState").ActiveSelf(), !row.residentState.empty());
        if (!row.residentState.empty()) {
            EXPECT_EQ(cell.Child<Text>("right/TextResidentState").GetText(), row.residentState);
        }
        const std::string shown = cell.Child<Text>("left/TextLastLogin").GetText();
        // Passing null must leave the row as the last player filled it, which is why the text is
        // read beforehand and compared afterwards.
        view.UpdateContents(nullptr);
        EXPECT_EQ(cell.Child<Text>("left/TextLastLogin").GetText(), shown);
        cell.Destroy();
    }
}

TEST_F(SocialScreen, AFriendsRowWearsTheMedalOfItsRankAndTheBuiltInFriendCannotBeRemoved) {
    Begin();
    struct Case {
        std::string id;
        int rank;
        std::string medal;
    };
    // Ranks 1 to 3 show a medal in place of the number, and from 4 on the number stands alone. The
    // id "0" is the built-in friend, tried once with a medal and once without, so that the hidden
    // delete button is seen to depend on the id and not on the rank.
    for (const Case& row :
         {Case{"f", 1, "icon_medal_01_social.png"}, Case{"0", 2, "icon_medal_02_social.png"},
          Case{"f", 3, "icon_medal_03_social.png"}, Case{"f", 4, ""}, Case{"0", 12, ""}}) {
        SCOPED_TRACE(row.rank);
        auto record = std::make_shared<FriendModel>();
        record->userID = row.id;
        record->rangeIndex = row.rank;
        Node& cell = FriendsTabRow("SocialFriendViewCell");
        cell.Require<SocialFriendViewCell>().UpdateContents(record);
        // The crown on the avatar belongs to rank 1 alone, while the medal goes to three ranks.
        EXPECT_EQ(cell.Child("left/avatar/ImageKing").ActiveSelf(), row.rank == 1);
        EXPECT_EQ(cell.Child("right/MedalImage").ActiveSelf(), !row.medal.empty());
        EXPECT_EQ(cell.Child("right/RangeIndex").ActiveSelf(), row.medal.empty());
        if (row.medal.empty()) {
            EXPECT_EQ(cell.Child<Text>("right/RangeIndex/TextRange").GetText(), std::to_string(row.rank));
        } else {
            EXPECT_EQ(cell.Child<Image>("right/MedalImage").GetSprite().Name(), row.medal);
        }
        EXPECT_EQ(cell.Child("left/ButtonDelete").ActiveSelf(), row.id != "0");
        cell.Destroy();
    }
}

TEST_F(SocialScreen, TheInboxOffersEachKindItsActionAndAnUnknownKindNone) {
    Begin();
    auto& inbox = Player().GetUserModel().SocialMessageList();
    for (
        const char* message : {
            R"({"id": "1", "type": "reward", "title": "A present", "description": "For you.", "currency": "ruby",
                 "quantity": 2})",
            R"({"id": "2", "type": "addFriend", "title": "Ann wants to be friends", "description": "Say yes!",
                 "name": "Ann", "userId": "a"})",
            R"({"id": "3", "title": "Untyped", "description": "Nothing to do."})",
            R"({"id": "4", "type": "reward", "title": "A pass", "currency": "Starter_Pass"})",
            R"({"id": "5", "type": "reward", "title": "Tickets", "currency": "drawTicket", "quantity": 3})",
            R"({"id": "6", "type": "reward", "title": "A skin", "currency": "Zeveradu_05"})",
        }) {
        // The messages go through the game's own parser, straight into the inbox. This has to
        // happen before the tab is opened.
        inbox.push_back(Player().ParseSocialMessageJson(Json::Parse(message)));
    }
    // The fetch brings an empty list, and the messages already in the inbox must outlast it, which
    // the script checks with expect-no noMessage.
    Answer("get", Json::Object({{"messages", Json::Array({})}}));
    OpenFriendsTab({});
    // A reward can be taken but not deleted, and a friend request can be answered or deleted. The
    // message without a type is listed but offers neither button.
    Play(R"(tap TabBar/item_1
            until-no WaitingIndicatorCanvas
            expect-no noMessage
            expect "row:A present/**/key:social.message.action.reward"
            expect-no "row:A present/**/ButtonDelete"
            expect "row:Ann wants*/**/key:social.message.action.addFriend"
            expect "row:Ann wants*/**/ButtonDelete"
            expect-no "row:Untyped/**/ActionButton"
            expect-no "row:Untyped/**/ButtonDelete")");
    Look("SocialCanvas", "social-inbox");
    // Brings the remaining rewards into view. Nothing but the second picture covers how they look,
    // since no step of the script names them.
    Play(R"(swipe content_messages/CollectionView 0 1500
            wait 1s)");
    Look("SocialCanvas", "social-inbox-rewards");
}

TEST_F(SocialScreen, AFullListOfFriendsRefusesAnotherCode) {
    Begin();
    Json::Items friends;
    // Entries 1 to 99 and the built-in friend together make the 100 of "Friends 100/100". The
    // numbering starts at 1, as "0" is the id of the built-in friend.
    for (int number = 1; number < 100; ++number) {
        friends.push_back(Entry(std::to_string(number), number));
    }
    OpenFriendsTab(friends);
    Play(R"(expect TextFriends "Friends 100/100"
            tap InviteButton
            tap InputIDField
            type ABC
            tap ButtonAdd
            until TinytipsCanvas "*is full*"
            expect-no WaitingIndicatorCanvas)");
    // The limit is checked before anything is sent, so the tip comes without a request or a
    // waiting page.
    EXPECT_FALSE(sent.contains("addFriendByShortId"));
}

TEST_F(SocialScreen, TheCodeFieldSendsWhatIsTypedEvenEmptyButNotItsPlaceholder) {
    Begin();
    OpenFriendsTab({});
    Play("tap InviteButton");
    EXPECT_EQ(Phone().Require("TextShortID/Text").Require<Text>().GetText(),
              Tr("social.invite.yourID") + "<color=#9cdd36>" + Player().GetUserModel().shortId + "</color>");
    struct Case {
        std::string typed;
        bool isSent;
    };
    // The text goes out exactly as typed: the blanks around AB1 are kept, and even an empty field
    // is sent. The one text held back is the placeholder's own wording, which would otherwise pass
    // for a code.
    for (const Case& row :
         {Case{"", true}, Case{" AB1 ", true}, Case{Tr("social.invite.enter.textInput"), false}}) {
        SCOPED_TRACE(row.typed);
        // Empties the record, so that the checks below see the requests of this case alone.
        sent.clear();
        Phone().Require("InputIDField").Require<InputField>().SetText(row.typed);
        Play("tap ButtonAdd");
        if (row.isSent) {
            // No answer is stored for this request, so it ends in the connection alert. The alert
            // has to be closed before the next case can tap ButtonAdd.
            Play(R"(until "text:We can't reach the garden*"
                    tap key:social.connect.alert.okay
                    until-no AlertCanvas)");
            ASSERT_EQ(sent["addFriendByShortId"].size(), 1);
            EXPECT_EQ(sent["addFriendByShortId"][0]["shortId"], row.typed);
        } else {
            EXPECT_FALSE(sent.contains("addFriendByShortId"));
        }
        Play("expect-no WaitingIndicatorCanvas");
    }
}

// A refusal is told in the server's words as they stand, and in none where it sent none.
TEST_F(SocialScreen, AFailedAddShowsTheServersOwnWords) {
    Begin();
    OpenFriendsTab({});
    Play("tap InviteButton");
    for (const auto& [body, detail] :
         {std::pair{R"({"isSuccess": false, "errorCode": 1, "errorMessage": "No such code"})",
                    "No such code"},
          {R"({"isSuccess": false, "errorCode": 1})", ""}}) {
        SCOPED_TRACE(body);
        // Serve takes the body as written, so the second case can leave errorMessage out
        // altogether. The alert then has its usual title and an empty detail.
        Serve("addFriendByShortId", body);
        Phone().Require("InputIDField").Require<InputField>().SetText("AB1");
        Play(R"(tap ButtonAdd
                until AlertCanvas/**/key:social.connect.alert.title.error)");
        EXPECT_EQ(Phone().Require("AlertCanvas/**/TitleDetailAlert/Detail").Require<Text>().GetText(),
                  detail);
        Play(R"(tap key:social.connect.alert.okay
                until-no AlertCanvas)");
    }
}

TEST_F(SocialScreen, WhereFacebookDoesNotRunTheInvitationOffersOnlyCodeAndLink) {
    Begin();
    OpenFriendsTab({});
    // Tapping the code copies it, which the clipboard check below relies on.
    Play(R"(tap InviteButton
            tap TextShortID
            expect-no ButtonFaceBook)");
    const std::string code = Player().GetUserModel().shortId;
    EXPECT_EQ(Device::Service<Device::Clipboard>().Text(), code);
    // The tip raised by the copying has to be gone before the picture is taken.
    Play("until-no TinytipsCanvas");
    Look("SocialInviteCanvas", "social-invite-china");
    Play(R"(tap ButtonNative
            tap SimulatedSheet/**/Copy
            wait 100ms)");
    // The sheet's Copy replaces the bare code in the clipboard with the sharing text, followed
    // directly by the link for that code.
    EXPECT_EQ(Device::Service<Device::Clipboard>().Text(),
              Tr("social.friends.shareToFacebook") + APIManager::GetShareToFriendURL(code));
}

TEST_F(SocialScreen, FacebookSharesTheLinkAndBringsFriendsAfterItsSignIn) {
    // The edition is chosen before Begin, whose script is the first to run. The test above keeps
    // the default, with which ButtonFaceBook does not appear.
    m_options.game.edition = Device::Edition::World;
    Begin();
    Answer("connect", Json::Object());
    Answer("update", Json::Object());
    Answer("addFriendsBySNSId", Json::Object({{"friends", Json::Array({Entry("Birch")})}}));
    OpenFriendsTab({});
    // Two buttons share the name ButtonFaceBook, so the paths tell them apart: the one under
    // InviteIDContent posts the link, the one under AddFacebookContent signs in. The count starts
    // at the garden's own friend, and the one friend that the answer brings makes it 2.
    Play(R"(tap InviteButton
            tap InviteIDContent/ButtonFaceBook
            until SimulatedSheet "*/v1/invite?id=*"
            tap SimulatedSheet/**/Post
            tap AddFacebookContent/ButtonFaceBook
            tap SimulatedSheet/**/Alder
            until-no SocialInviteCanvas
            until TextFriends "Friends 2/100"
            expect-no WaitingIndicatorCanvas)");
}

TEST_F(SocialScreen, ADonationThatComesSecondShowsWhoWasQuicker) {
    Begin();
    OpenHelpTab({"a"});
    const size_t held = HeldOfFirstWish();
    AnswerDonation("Bartholomew", 4002);
    // The refusal carries the order with the quicker donor in it. The row can therefore name that
    // donor at once, with the 11 letters of the name cut to four and dots.
    Play(R"(tap "row:Name of a/**/ButtonDonate"
            until TinytipsCanvas "Someone was quicker*"
            expect "text:Bart...."
            expect-no WaitingIndicatorCanvas)");
    EXPECT_EQ(HeldOfFirstWish(), held);
}

// Names are counted in the characters that a reader sees, however many code points each takes.
TEST_F(SocialScreen, ADonorsNameIsCutToFourCharactersOnceItHasNine) {
    Begin();
    OpenHelpTab({"a"});
    // Fills the card with a copy of the first sub-order, so m_order keeps its own donor. The help
    // tab has to be open with a row that shows this plant, because card stays null otherwise.
    // Where several rows show it, each is filled and the last one is read.
    const auto shownFor = [this](const std::string& name, const std::string& id) {
        const auto subOrder = std::make_shared<SocialTaskSubOrder>(*m_order->AllSubOrders()[0]);
        subOrder->MemberDonated = {name, "", id};
        // The card of that plant in each row that asks for it.
        Node* card = nullptr;
        for (Node* plants : Scene::FindAll("right/plants")) {
            if (Node* asked = plants->Find(subOrder->PlantConfigId)) {
                card = asked;
                card->Require<SocialPlantElementView>().UpdateContents({subOrder, m_order, "a"});
            }
        }
        return card->Child<Text>("Name").GetText();
    };
    const std::string farmer = "\U0001F469\u200D\U0001F33E";
    // A plain E followed by a combining accent: two code points that a reader sees as one letter.
    // The farmer above takes three code points, joined into one picture.
    const std::string accented = "E\u0301";
    std::string nineFarmers;
    for (int count = 0; count < 9; ++count) {
        nineFarmers += farmer;
    }
    // Eight characters stay whole and the ninth triggers the cut to four. The accented name has 10
    // code points but 8 visible characters, so it stays. Nine farmers make 27 code points and are
    // cut to four whole farmers, none split in the middle. An empty name becomes the default name.
    for (const auto& [name, shown] : std::initializer_list<std::pair<std::string, std::string>>{
             {"Ann", "Ann"},
             {"Bartholo", "Bartholo"},
             {"Bartholom", "Bart...."},
             {accented + "lodie " + accented, accented + "lodie " + accented},
             {nineFarmers, farmer + farmer + farmer + farmer + "...."},
             {"", Tr("setting.account.defualtname")}}) {
        EXPECT_EQ(shownFor(name, "donor"), shown) << name;
    }

    const MessageLog visits(MessageType::View_Social_TaskOrder_ClickVisit);
    // Makes the player the donor. A tap on one's own avatar must not ask for a visit.
    shownFor("Me", Player().UserId());
    Play("tap \"row:Name of a/**/" + m_order->AllSubOrders()[0]->PlantConfigId + "/avatarButton\"");
    EXPECT_EQ(visits.Count(), 0);
}

// The next fetch shows the server's state.
TEST_F(SocialScreen, ADonationAnswerWithoutTheOrderAppliesNothingAndTellsNothing) {
    Begin();
    OpenHelpTab({"a"});
    const size_t held = HeldOfFirstWish();
    // Neither the success code nor the code for a second place may take the plant or raise a tip
    // when the order is absent. ButtonDonate stays in the row, so the second case can tap the same
    // one.
    for (const int errorCode : {0, 4002}) {
        SCOPED_TRACE(errorCode);
        Answer("donateForSocialOrder", Json::Object(), errorCode);
        Play(R"(tap "row:Name of a/**/ButtonDonate"
                wait 1s
                expect-no TinytipsCanvas
                expect-no AlertCanvas
                expect-no WaitingIndicatorCanvas
                expect "row:Name of a/**/ButtonDonate")");
        EXPECT_EQ(HeldOfFirstWish(), held);
    }
}

// Whether or not the answer holds the order, a donation that the server took counts once for the beginner
// tasks, once the page has taken the answer in and set off the reward's flight; one that came second counts
// nothing.
TEST_F(SocialScreen, EveryDonationTheServerTookCountsForTheBeginnerTasks) {
    using enum MessageType;
    struct Case {
        bool withOrder;
        int errorCode;
        std::vector<std::string> counted;
    };
    // Each text holds the message's Type and then what was on screen as it arrived. "8" alone
    // means that no waiting page and no reward flight was there. "8 waiting flying" means that the
    // count came after the flight had set off and before the waiting page closed.
    const Case cases[] = {
        {false, 0, {"8"}},
        {true, 4002, {}},
        {true, 0, {"8 waiting flying"}},
    };
    Begin();
    OpenHelpTab({"a", "b"});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.withOrder << " " << c.errorCode);
        // Declared inside the loop, so each case listens through an Object of its own and fills
        // its own list.
        Object counter;
        std::vector<std::string> counted;
        // The screen is looked at while the message is being delivered. A look after the script's
        // wait of two seconds could not tell which came first.
        Subscribe(TutorialTask_FriendOrderFinished, &counter, [&counted](const Message& message) {
            counted.push_back(
                fmt::format("{}{}{}", message.Get<int>("Type"),
                            UIManager::Instance().HasOpenUI(UIType::WaitingIndicatorCanvas) ? " waiting" : "",
                            Scene::Find("RewardFlight(Clone)") ? " flying" : ""));
        });
        if (c.withOrder) {
            AnswerDonation("Bea", c.errorCode);
        } else {
            Answer("donateForSocialOrder", Json::Object(), c.errorCode);
        }
        Play(R"(tap "row:Name of b/**/ButtonDonate"
                wait 2s)");
        EXPECT_EQ(counted, c.counted);
    }

    // An answer that comes once the page has been closed counts as well.
    Play(R"(back
            until-no SocialCanvas)");
    Object counter;
    int counted = 0;
    Subscribe(TutorialTask_FriendOrderFinished, &counter, [&counted] { ++counted; });
    AnswerDonation("Cy");
    // The request is made directly, since the closed page has no row left to tap.
    AppContext::Instance().RequestDonateSocialTaskOrder("b", m_order->AllSubOrders()[1]);
    Play("wait 2s");
    EXPECT_EQ(counted, 1);
}

TEST_F(SocialScreen, AHelpListOrDonationThatFailsOnlyEndsTheWaitAndKeepsThePlant) {
    Begin();
    OpenHelpTab({"a"});
    const size_t held = HeldOfFirstWish();
    // The body is not JSON at all, so the failure lies in reading the answer and not in a code
    // that the server sent.
    Serve("donateForSocialOrder", "<html>502 Bad Gateway</html>");
    Play(R"(tap "row:Name of a/**/ButtonDonate"
            until-no WaitingIndicatorCanvas
            wait 1s
            expect-no AlertCanvas
            expect "row:Name of a/**/ButtonDonate")");
    EXPECT_EQ(HeldOfFirstWish(), held);

    Serve("getFriendsOrders", "");
    // Leaving the tab and coming back asks for the orders again, which now meets the failing
    // answer.
    Play(R"(tap TabBar/item_2
            tap TabBar/item_3
            until-no WaitingIndicatorCanvas
            wait 1s
            expect-no AlertCanvas)");
}

TEST_F(SocialScreen, ARemovalFromAVisitThatFailsOnlyEndsTheWaitAndKeepsTheFriend) {
    Begin();
    Visit(WithResident(Entry("a"), "awake"));
    // No answer is stored for the removal, so the request fails after the player has confirmed it.
    // The button and the friend's record must both still be there.
    Play(R"(tap FriendStateButton
            tap key:social.friends.alert.sure.removeFriend
            until-no WaitingIndicatorCanvas
            wait 500ms
            expect-no AlertCanvas
            expect FriendStateButton)");
    EXPECT_TRUE(Player().FindFriend("a"));
}

// Nothing hears a visit that fails or stays unanswered: the waiting page stays until the player closes it.
TEST_F(SocialScreen, AVisitThatFailsWaitsUntilThePlayerClosesIt) {
    Begin();
    OpenHelpTab({"a"});
    struct Case {
        // Null means that no answer is stored for the visit and the request stays without a
        // connection.
        const char* answer;
        const char* toRow;
        const char* visit;
        const char* close;
    };
    const char* friends = R"(tap TabBar/item_2
                             until-no WaitingIndicatorCanvas
                             wait 500ms
                             swipe content_friends/CollectionView 0 600)";
    const char* orders = "tap TabBar/item_3";
    const char* refused =
        R"({"isSuccess": false, "errorCode": 1001, "errorMessage": "There is no such player."})";
    // The cases mix two ways in, the friends tab and an avatar in the help tab, with two ways out,
    // back and the close button. The last answer claims success but holds no player. The case
    // without an answer has to come first, because an answer once served stays in place for the
    // later ones.
    for (const Case& row : {
             Case{nullptr, friends, "VisitButton", "back"},
             Case{refused, friends, "VisitButton", "tap WaitingVisitFriendCanvas/**/CloseButton"},
             Case{refused, orders, "left/avatarButton", "back"},
             Case{R"({"isSuccess": true, "errorCode": 0})", orders, "left/avatarButton",
                  "tap WaitingVisitFriendCanvas/**/CloseButton"},
         }) {
        SCOPED_TRACE(std::string(row.answer ? row.answer : "no connection") + " from " + row.visit);
        if (row.answer) {
            Serve("getMemberPublicDataByGameId", row.answer);
        }
        // Forgets the previous case's visit, so that exactly one request is expected below.
        sent.erase("getMemberPublicDataByGameId");
        // Places 0 and 2 take whole script steps, while place 1 takes the element inside the row
        // and is used twice: to wait for it and to tap it.
        Play(fmt::format(R"({0}
                            until "row:Name of a/**/{1}"
                            until-no WaitingIndicatorCanvas
                            tap "row:Name of a/**/{1}"
                            wait 2s
                            expect WaitingVisitFriendCanvas
                            expect-no AlertCanvas
                            {2}
                            until-no WaitingVisitFriendCanvas
                            expect SocialCanvas
                            expect-no VisitFriendCanvas)",
                         row.toRow, row.visit, row.close));
        ASSERT_EQ(sent["getMemberPublicDataByGameId"].size(), 1);
        EXPECT_EQ(sent["getMemberPublicDataByGameId"][0]["gameId"], "a");
    }
}

TEST_F(SocialScreen, RecommendationsThatCannotBeSwitchedOrFetchedOnlyRebuildTheList) {
    Begin();
    OpenFriendsTab({});
    // Switching on fails here, as updateRecommendStatus has no answer yet. Neither the check mark
    // nor the player's flag may change, although the player has agreed.
    Play(R"(swipe content_friends/CollectionView 0 900
            wait 1s
            tap enableInfo/EnableInfo
            until RewardAlertCanvas
            tap key:social.friends.alert.recommended.enable.sure
            until-no WaitingIndicatorCanvas
            wait 500ms
            expect-no AlertCanvas
            expect-no enableInfo/EnableInfo/ImageCheck)");
    EXPECT_FALSE(Player().GetUserModel().hasRecommendedEnabled);

    // Now the switch itself succeeds, and it is the refresh that goes without an answer. That
    // failure must not undo the switch or raise an alert.
    Answer("updateRecommendStatus", Json::Object());
    Play(R"(tap enableInfo/EnableInfo
            until RewardAlertCanvas
            tap key:social.friends.alert.recommended.enable.sure
            until-no WaitingIndicatorCanvas
            tap RefreshButton
            until-no WaitingIndicatorCanvas
            wait 500ms
            expect-no AlertCanvas
            expect enableInfo/EnableInfo/ImageCheck)");
    EXPECT_TRUE(Player().GetUserModel().hasRecommendedEnabled);
}

TEST_F(SocialScreen, RefreshingASlotHidesItsNextFriendForHalfAnHour) {
    Begin();
    OpenHelpTab({"a", "b", "c", "d", "e", "f"});
    Look("SocialCanvas", "social-slots");
    // Seen within ten seconds of the tap, a wait of half an hour reads from 00:29:59 down to
    // 00:29:50, which the pattern allows for.
    Play(R"(tap "row:Name of f/**/refreshButton"
            until timeText 00:29:5*
            expect-no "row:Name of f")");
    Look("SocialCanvas", "social-slot-waiting");
    // Moves the game's clock past the wait instead of sitting it out. The slot then offers its
    // next friend and drops the countdown.
    Clock::Advance(TimeSpan::FromMinutes(30));
    Play(R"(until row:Granny*/**/ButtonDonate
            expect-no timeText)");
}

// Its one name is the same in the save, in the lists, on the orders and on a visit, whatever the language.
TEST_F(SocialScreen, TheGardensOwnFriendGoesByOneNameInEveryLanguage) {
    Begin();
    Localization::LocalizationService::Instance().SetLanguage(Framework::LanguageInfo::German);
    // With no other friends, the rows for orders and visits belong to the garden's own friend
    // alone. The language was changed before the tabs open, so a translated name would show in
    // them.
    OpenHelpTabOf({});
    Play(R"(until "row:Granny Fern/**/ButtonDonate"
            tap TabBar/item_2
            until "row:Granny Fern/**/VisitButton"
            tap "row:Granny Fern/**/VisitButton"
            until VisitFriendCanvas/**/FriendInfoButton/textName "Granny Fern")");
    EXPECT_EQ(Player().GetUserModel().GetSystemFriendModel().Data()->friendData.userName, "Granny Fern");
}

TEST_F(SocialScreen, OrdersStillScrollAfterALateListOfFriendsHasRenewedTheRecords) {
    Begin();
    OpenHelpTab({"a", "b", "c", "d", "e", "f"});
    // Fetches the list of friends again while the orders are on screen, so the rows there outlive
    // the records they were filled from. The scrolling then makes the list fill its rows once
    // more.
    AppContext::Instance().RequestGetFriendsInfoByGameId();
    Play(R"(wait 100ms
            repeat 3 swipe content_orders 0 900; wait 500ms
            expect "row:Name of a/**/ButtonDonate")");
}

TEST_F(SocialScreen, AVisitShowsBusyPlantsAndASleeperWhoTakesNoExplorer) {
    Begin();
    Play(R"(plant 1 3
            plant 2 4
            plant 3 5)");
    // Going through text and back yields a separate world. The states set below therefore change
    // the host's garden and leave the player's own plants alone.
    const WorldPtr world = FromJsonText<WorldPtr>(ToJsonText(Player().GetUserModel().CurrentWorld()));
    world->ConfigId = "world_greenbelt";
    // The list counts from 0 and the slots from 1: Plants[0] is shown in PlantCellSlot_01 and
    // Plants[1] in PlantCellSlot_02. The third plant keeps its state and must show as an ordinary
    // plant.
    world->Plants[0]->State = EnumPlantState::Synthesising;
    world->Plants[1]->State = EnumPlantState::Locked;
    const Json host = WithGameData(Entry("a"), "m_Worlds", ToJsonText(std::vector{world}));
    Visit(WithResident(host, "sleep"));
    Play(R"(expect VisitFriendCanvas/**/PlantCellSlot_01/**/plant_synthesis
            expect VisitFriendCanvas/**/PlantCellSlot_02/**/plant_locked
            expect VisitFriendCanvas/**/PlantCellSlot_03/**/plant/plant
            expect sleepingState
            until-no TinytipsCanvas)");
    // The sleeper still plays its moving clip; the grey tint is what sets it apart from one that
    // is awake.
    const auto& sleeper = Scene::Find("exploreInfo/monster")->Require<ClipPlayer>();
    EXPECT_EQ(sleeper.CurrentClip(), "moving");
    EXPECT_EQ(sleeper.GetColor(), Color::FromRgb(0x808080));
    Look("VisitFriendCanvas", "social-visit-asleep");
    Play(R"(tap ButtonExplore
            until "text:Shh, Asleep!")");
    EXPECT_FALSE(sent.contains("requestResident"));
}

// However the server put it to sleep, a sleeping resident gives one answer: it needs a rest.
TEST_F(SocialScreen, ASleepingResidentTakesNoExplorerAndSaysItNeedsARest) {
    Begin();
    // This resident has had no visits, while the one in the test above had the default of 3. The
    // refusal must not depend on that number.
    Visit(WithResident(Entry("a"), "sleep", 0));
    Play(R"(expect sleepingState
            tap ButtonExplore
            until key:social.visit.alert.residentSleepy.desc)");
    Look("AlertCanvas", "social-visit-sleepy");
    EXPECT_FALSE(sent.contains("requestResident"));
}

TEST_F(SocialScreen, AFriendsPlantStandsAsLargeAsTheSamePlantInOnesOwnGarden) {
    Begin();
    Play("plant 1 3");
    // The player's own plant is measured first, while the home garden is on screen. The host then
    // gets an unchanged copy of the same world, so both sizes belong to the same plant.
    const Vec2 own = Drive::FindNode("HomeCanvas/**/PlantCellSlot_01/**/plant/plant")->Size();
    const WorldPtr world = FromJsonText<WorldPtr>(ToJsonText(Player().GetUserModel().CurrentWorld()));
    const Json host = WithGameData(Entry("a"), "m_Worlds", ToJsonText(std::vector{world}));
    Answer("getMemberPublicDataByGameId", host);
    OpenFriendsTab({WithGameData(host, "userLevel", 99)});
    // Waits for the plant itself, because its size is read next; the helper Visit would stop at
    // exploreInfo.
    Play(R"(tap row:Name*/**/VisitButton
            until VisitFriendCanvas/**/PlantCellSlot_01/**/plant/plant)");
    const Vec2 friends = Drive::FindNode("VisitFriendCanvas/**/PlantCellSlot_01/**/plant/plant")->Size();
    EXPECT_FLOAT_EQ(friends.x, own.x);
    EXPECT_FLOAT_EQ(friends.y, own.y);
}

TEST_F(SocialScreen, AVideoCoversTheEnergyThatAnExplorerLacks) {
    Begin();
    // The first video takes some seconds to load.
    Play(R"(grant energy 15000
            wait 10s)");
    // The return time is sent in milliseconds and lies ten minutes ahead, so the explorer is still
    // away when waitingExploreInfo is checked.
    const auto returnTime = AppContext::UtcNow().AddSeconds(600).ToUnixMilliseconds();
    Answer("requestResident", Json::Object({{"returnTime", returnTime}, {"status", "awake"}}));
    Visit(WithResident(Entry("a"), "awake"));
    // The first tap leads to the offer of a video, and the explorer leaves after it. No ruby may
    // be spent, so the video alone makes up for the energy.
    Play(R"(tap ButtonExplore
            wait 1s
            tap VideoButton
            until waitingExploreInfo
            expect-no AlertCanvas
            expect-no WaitingIndicatorCanvas
            expect-state m_CurrencyProperty.m_CurrencyDict.Ruby.Spent 0)");
    // Exploring and then watching the video must end in a single request, not one for each tap.
    EXPECT_EQ(sent["requestResident"].size(), 1u);
}

TEST_F(SocialScreen, ASleepingResidentIsWokenOnlyByTheServersAnswer) {
    Begin();
    // The player's own resident comes in through the list of friends, under the player's own user
    // id.
    const Json own = WithResident(Entry(Player().UserId()), "sleep");
    OpenFriendsTab({own});
    Play(R"(tap RewardButton
            until sleeping
            expect RewardText +15*)");
    Look("SocialAwakeResidentCanvas", "social-wake-asleep");
    // With no answer for wakeUpResident the tap must change nothing: the resident sleeps on and
    // the reward is still on offer, so the player can try again.
    Play(R"(tap WakeupButton
            until-no WaitingIndicatorCanvas
            expect-no AlertCanvas
            expect sleeping
            expect RewardText +15*)");
    Answer("wakeUpResident", own);
    // The same tap now closes the page. Opening it again finds no visits, so the waking has used
    // them up.
    Play(R"(tap WakeupButton
            until-no SocialAwakeResidentCanvas
            tap RewardButton
            until "text:No visits yet")");
}

} // namespace
} // namespace Tavrelo::Game
