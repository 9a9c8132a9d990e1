/*
 * Checks what an installation keeps from one launch to the next: the app model file, the ids of
 * player and phone, the language, and the state behind the rating prompt and promotions. The usual
 * path is to start a game, pause it so that it saves or reset it so that it ends, damage or change
 * a file in the folder, then start again and look at what the login request carried. The temporary
 * folder outlives the game object, so successive launches in one test share their files. Options
 * and configuration are changed before a launch.
 */
#include "app/AppTest.h"
#include "app/rules/APIManager.h"
#include "app/rules/Env.h"
#include "device/Settings.h"
#include "engine/core/Clock.h"
#include "framework/LocalizationService.h"

namespace Tavrelo::Game {
namespace {

using InstallationTest = AppTest;

TEST_F(InstallationTest, TheAppModelFileHoldsNoStampsAndIsReplacedWhole) {
    // The text breaks off inside a string, so the game starts from a file that cannot be parsed.
    // The hard link gives the same content a second name, by which the old bytes can still be read
    // after the save.
    ASSERT_TRUE(Files::Write(folder / "appModel.txt", "{\"uuid\": \"cut"));
    std::filesystem::create_hard_link(folder / "appModel.txt", folder / "earlier");
    Start();
    // Set away from false, so that its absence from the saved file cannot come from a default
    // value being left out.
    App().appModel().needRestore = true;
    game->Pause();

    const Json file = Json::Parse(DataFile("appModel.txt"));
    // The same 18 keys that the next test lists by name; a field added to the saved form changes
    // both places.
    EXPECT_EQ(file.Size(), 18u);
    EXPECT_EQ(file["currentUserId"], Json(MEMBER_ID));
    EXPECT_EQ(file["country"], Json());
    EXPECT_EQ(file["RateGameOption"], Json("None"));
    EXPECT_EQ(file["RelauchFlagSetTime"], Json("0001-01-01T00:00:00.0000000"));
    // An empty pack map is written as {}, while a filled one becomes a list of Key and Value
    // pairs, as the next test shows.
    EXPECT_EQ(file["luckyPacksFromAppleWatch"], Json::Object());
    EXPECT_FALSE(file.Has("needRestore"));
    // Writing in place would have changed the link's content too.
    EXPECT_EQ(DataFile("earlier"), "{\"uuid\": \"cut");
}

// Older releases read this file, so its keys keep their order and its values their spelling.
TEST_F(InstallationTest, TheAppModelFileKeepsItsKeysInOrderAndWritesDatesAndPacksInItsOwnForm) {
    Start();
    AppModel& model = App().appModel();
    // Seven decimals of a second are the finest step the format holds. A save that rounded to
    // milliseconds would fail both the text comparison and the comparison after loading.
    model.RateGameAlertLastShowTime = *DateTime::Parse("2026-03-04T05:06:07.1234567Z");
    model.luckyPacksFromAppleWatch[3] = {{"pack-a", RewardType::PackageReward, 3, 0}};
    model.OpenedLuckyPackUUIDs = {"pack-b"};
    game->Pause();

    const std::string text = DataFile("appModel.txt");
    // The text itself is compared here, since parsing would hide the four-space indent, the first
    // key's place and the final line break.
    EXPECT_TRUE(text.starts_with("{\n    \"currentLanguageInfo\": {")) << text;
    EXPECT_TRUE(text.ends_with("}\n")) << text;
    const Json file = Json::Parse(text);
    std::vector<std::string> keys;
    for (const auto& [key, value] : file.GetMembers()) {
        keys.push_back(key);
    }
    EXPECT_THAT(keys, testing::ElementsAre("currentLanguageInfo", "uuid", "currentUserId", "country",
                                           "serverTimeUTCWhenLoginFinished", "RateGameAlertShowCount",
                                           "RateGameAlertLastShowTime", "RateGameAlertShowLastVersion",
                                           "RatedGameVersion", "RateGameOption", "PromoGameAlertShowCount",
                                           "PromoGameAlertLastShowTime", "isSetDefaultLanguage",
                                           "RelauchFlagSetTime", "isShowGDRPAlert", "attAlertPageDisplayTime",
                                           "luckyPacksFromAppleWatch", "OpenedLuckyPackUUIDs"));
    EXPECT_EQ(file["currentLanguageInfo"], Json::Parse(R"({"Name": "English", "Abbreviation": "en"})"));
    EXPECT_EQ(file["RateGameAlertLastShowTime"], Json("2026-03-04T05:06:07.1234567Z"));
    EXPECT_EQ(file["luckyPacksFromAppleWatch"], Json::Parse(R"([{"Key": 3, "Value": [{"uuid": "pack-a",
        "rewardType": "PackageReward", "level": 3, "energyCount": 0}]}])"));
    EXPECT_EQ(file["OpenedLuckyPackUUIDs"], Json::Parse(R"(["pack-b"])"));

    // Reads the file back while the game still holds its own model, so both directions of the
    // conversion are compared with the values set above.
    const AppModel loaded = AppContext::LoadAppModelFromCache();
    EXPECT_EQ(loaded.RateGameAlertLastShowTime, model.RateGameAlertLastShowTime);
    ASSERT_EQ(loaded.luckyPacksFromAppleWatch.at(3).size(), 1u);
    EXPECT_EQ(loaded.luckyPacksFromAppleWatch.at(3)[0].rewardType, RewardType::PackageReward);
    EXPECT_EQ(loaded.OpenedLuckyPackUUIDs, model.OpenedLuckyPackUUIDs);
}

TEST_F(InstallationTest, ADamagedAppModelKeepsThePlayerWhoseDatabaseIsOnThePhone) {
    Start();
    // Ending the game leaves the member's database in the folder, and that is what the damaged
    // files below are made good from.
    game.reset();
    // In turn: an empty file, a cut one, an object without a player id, JSON that is no object,
    // and an id of the wrong type. In each case the login must still name the player.
    for (const char* damaged :
         {"", "{\"uuid\": \"cut", "{\"uuid\": \"x\"}", "[1]", "{\"currentUserId\": 7}"}) {
        ASSERT_TRUE(Files::Write(folder / "appModel.txt", damaged));
        Start();
        EXPECT_EQ(FieldSent("/member/login", "id"), MEMBER_ID) << damaged;
        game.reset();
    }
    // An empty id in a well-formed file is a valid state, nobody logged in, and not damage. The
    // login then has no id field at all, although the database is still there.
    ASSERT_TRUE(Files::Write(folder / "appModel.txt", "{\"currentUserId\": \"\"}"));
    Start();
    EXPECT_EQ(FieldSent("/member/login", "id"), "absent");
}

// Ids that no game gives, such as one of millions of letters, would be sent at every login and refused.
TEST_F(InstallationTest, AnAppModelThatNamesThePlayerOrInstallationByNoGivenIdIsDamage) {
    Start();
    // The id the installation really uses is kept, so that the first two cases below are wrong in
    // the player's id alone.
    const std::string installId = FieldSent("/member/login", "uuid");
    game.reset();
    // 1 << 20 is 1,048,576 letters.
    const std::string huge(1 << 20, 'x');
    // The cases are a player id that is too long, one that holds a path step, and an installation
    // id that is too long. The doubled braces are fmt's spelling of single ones.
    for (const std::string& damaged :
         {fmt::format(R"({{"currentUserId": "{}", "uuid": "{}"}})", huge, installId),
          fmt::format(R"({{"currentUserId": "../{}", "uuid": "{}"}})", MEMBER_ID, installId),
          fmt::format(R"({{"currentUserId": "{}", "uuid": "{}"}})", MEMBER_ID, huge)}) {
        ASSERT_TRUE(Files::Write(folder / "appModel.txt", damaged));
        Start();
        EXPECT_EQ(FieldSent("/member/login", "id"), MEMBER_ID);
        // A UUID in text is 32 hex digits and 4 hyphens, 36 characters, so the million letters
        // cannot have been sent on.
        EXPECT_LE(FieldSent("/member/login", "uuid").size(), 36);
        ASSERT_TRUE(IsAlertOpen());
        EXPECT_EQ(Alert().Get<std::string>("Detail"), Tr("alert.settingsdamaged.desc", "appModel.txt"));
        game.reset();
    }
}

TEST_F(InstallationTest, APlatformIdOfZerosIsReplacedByOneThatLasts) {
    // Every call is a new launch on the same folder, so equal results mean that the id was stored
    // and not made afresh.
    const auto deviceIdFor = [this](const char* platformId) {
        configuration.Set("phone", Json::Object({{"id", platformId}}));
        Launch();
        return App().deviceIdOfPhone();
    };
    const std::string generated = deviceIdFor("0000000000000000");
    EXPECT_THAT(generated, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(deviceIdFor(""), generated);
    // Leading zeros alone do not disqualify an id: one other digit is enough for the platform's
    // own to be used as it is.
    EXPECT_EQ(deviceIdFor("00a0"), "00a0");
    game.reset();
    // With the preferences cut short the same id must still come back, so it cannot rest on that
    // file alone.
    ASSERT_TRUE(Files::Write(folder / "preferences.json", "{\"CustomDevice"));
    EXPECT_EQ(deviceIdFor(""), generated);
}

// The first server is shown the phone's id, as an older release showed it to the one it played on; each
// other is shown an id of its own, which lasts.
TEST_F(InstallationTest, EachServerButTheFirstIsShownAnIdOfItsOwn) {
    // Launches against the given server and edition and returns the id shown there. What is stored
    // stays between calls, so the order of the calls matters: the first server named becomes the
    // one that sees the phone's id.
    const auto shownTo = [this](const std::string& server, Device::Edition edition) {
        options.server = server;
        options.edition = edition;
        Launch();
        return App().deviceUniqueIdentifier();
    };
    const std::string first = shownTo("https://game.example/", Device::Edition::China);
    EXPECT_EQ(first, App().deviceIdOfPhone());
    const std::string other = shownTo("https://other.example/", Device::Edition::China);
    EXPECT_THAT(other, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(other, first);
    // Neither the case of the host's letters nor a closing slash makes another server, but the
    // edition does, as the next line shows.
    EXPECT_EQ(shownTo("https://OTHER.example", Device::Edition::China), other);
    EXPECT_NE(shownTo("https://other.example/", Device::Edition::World), other);
    EXPECT_EQ(shownTo("https://game.example/", Device::Edition::China), first);
    game.reset();
    ASSERT_TRUE(Files::Write(folder / "preferences.json", "{\"CustomDevice"));
    EXPECT_EQ(shownTo("https://other.example/", Device::Edition::China), other) << "kept in the key store";
}

TEST_F(InstallationTest, ThePhonesLanguageMapsToOneOfTheGames) {
    // An explicit script wins over the region, so zh-Hans-HK stays simplified, while zh_TW has
    // only its region to go by and becomes traditional. Languages without texts, and the C locale,
    // fall back to English.
    const std::map<std::string, std::string> languages{
        {"zh", "zh-Hans"},    {"zh_CN.UTF-8", "zh-Hans"}, {"zh-Hans-HK", "zh-Hans"},
        {"zh_TW", "zh-Hant"}, {"zh-Hant", "zh-Hant"},     {"pt_BR", "pt"},
        {"nl_NL", "en"},      {"C.UTF-8", "en"},
    };
    for (const auto& [locale, abbreviation] : languages) {
        Device::Settings::Current().language = locale;
        EXPECT_EQ(AppContext::GetSystemLanguageInfo().Abbreviation, abbreviation) << locale;
    }
}

TEST_F(InstallationTest, TheLanguageIsThePhonesAtFirstAndThePlayersAfterwards) {
    options.language = "de_DE";
    Start();
    User().ChangeLanguageTo("French", "fr");
    App().MemberUpdate(false);
    RunFrames();
    // The choice of French does not reach the language header of the running game; it is the next
    // start that sends "fr", even on a phone now set to Korean.
    EXPECT_EQ(HeaderSent("/member/update", "language"), "de");

    options.language = "ko";
    Start();
    EXPECT_EQ(HeaderSent("/member/login", "language"), "fr");
    EXPECT_EQ(LocalizationService::Instance().Language().Abbreviation, "fr");
}

// A name the game has no texts for can only come from a damaged save: it counts as never chosen, so the
// phone's language is taken, without a word in the log.
TEST_F(InstallationTest, AStoredLanguageTheGameLacksGivesWayToThePhones) {
    const Localization::LanguageInfo damaged{"Enghish", "xx"};
    options.language = "de_DE";
    Start();
    Player().GetUserModel().CurrentLanguageInfo = damaged;
    game->Pause();
    Start();
    EXPECT_EQ(Player().GetUserModel().CurrentLanguageInfo.Abbreviation, "de");
    EXPECT_EQ(LocalizationService::Instance().Language().Abbreviation, "de");
    // Compares a text on show with the German table, since the right abbreviation alone would not
    // prove that the texts were loaded.
    EXPECT_EQ(Tr("home.bar.settings"), LocalizationService::Instance().ReadTexts(
                                           Localization::LanguageInfo::German)["home.bar.settings"]);

    // The app model's copy, which the first requests carry before the player's language is applied.
    game.reset();
    // The file is edited between two games: read after the last one has ended, and written before
    // the next start loads it.
    Json file = Json::Parse(DataFile("appModel.txt"));
    file.Set("currentLanguageInfo",
             Json::Object({{"Name", damaged.Name}, {"Abbreviation", damaged.Abbreviation}}));
    ASSERT_TRUE(Files::Write(folder / "appModel.txt", file.Dump(4)));
    Start();
    EXPECT_EQ(HeaderSent("/member/login", "language"), "de");

    // A known name keeps the game's own code, whatever code came with it.
    Player().GetUserModel().CurrentLanguageInfo = {"French", "xx"};
    game->Pause();
    Start();
    EXPECT_EQ(Player().GetUserModel().CurrentLanguageInfo.Abbreviation, "fr");
    EXPECT_EQ(App().appModel().currentLanguageInfo.Abbreviation, "fr");
}

// Each condition is tried on both sides of its limit: 22 and 23 kinds, then 71 and 72 hours after
// the prompt was shown. Exactly three days is already enough.
TEST_F(InstallationTest, TheRatingPromptComesAt23KindsThenEveryThirdDayUntilRated) {
    Start();
    Grants::Kinds(22);
    EXPECT_FALSE(App().CanShowRateGameAlert());
    Grants::Kinds(23);
    EXPECT_TRUE(App().CanShowRateGameAlert());

    App().ShowRateGameAlert(1);
    EXPECT_TRUE(IsOpen(UIType::RatingAlertCanvas));
    Clock::Advance(TimeSpan::FromHours(71));
    EXPECT_FALSE(App().CanShowRateGameAlert());
    Clock::Advance(TimeSpan::FromHours(1));
    EXPECT_TRUE(App().CanShowRateGameAlert());

    // The 72 hours have passed by now, so only the rating can hold the prompt back. It does so for
    // the version that was rated; with "1.0" on record the prompt is due again.
    App().appModel().RateGameOption = RateGameOptions::RateGame;
    App().appModel().RatedGameVersion = Env::VERSION;
    EXPECT_FALSE(App().CanShowRateGameAlert());
    App().appModel().RatedGameVersion = "1.0";
    EXPECT_TRUE(App().CanShowRateGameAlert());
}

TEST_F(InstallationTest, TheServerNamesTheRegionAndTheHostCanFollow) {
    Start();
    answers["/util/getCountry"] = Success(Json::Object({{"country", "EN"}}));
    App().RequestCountry();
    RunFrames();
    EXPECT_EQ(App().CurrentCountry(), "EN");

    // The region "EN" received above makes the "world" entry count. The host ends in a slash and
    // the path begins with one, yet the address must come out with single slashes around "v1".
    Device::Settings::Current().hosts["world"] = "https://world.example/";
    APIManager::UpdateHostInfo(false);
    EXPECT_EQ(APIManager::GetURLWithPath("/member/login"), "https://world.example/v1/member/login");
}

TEST_F(InstallationTest, OnlyACompletePromotionEventOpensItsPage) {
    Start();
    // The event lacks its promoId, so the browser log must stay empty even though an address is
    // given.
    App().Dunsvelle_promoAwardEventDelegate("award", R"({"installUrl": "https://games.example/a"})");
    EXPECT_EQ(DataFile("browser.log"), "");
    App().Dunsvelle_promoAwardEventDelegate("award",
                                            R"({"promoId": "b", "installUrl": "https://games.example/b"})");
    EXPECT_THAT(DataFile("browser.log"), testing::HasSubstr("https://games.example/b"));
    EXPECT_TRUE(App().HasRelauchFlag(RelauchFlag::Dunsvelle_Swrve_Message));
}

} // namespace
} // namespace Tavrelo::Game
