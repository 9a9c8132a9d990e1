/*
 * Follows rewarded videos from loading to payment, and the revenue reports that go to Firebase.
 * The tests move the game's clock with PassTime, which lets a simulated network load, play and
 * close its videos, and then compare the rewards paid with the messages sent and the player's
 * daily counters. An ad ticket stands in for a video, so the tests of offers and limits need not
 * wait for one to load. The last group swaps in a recording Firebase and reads the names of the
 * events it was sent.
 */
#include "device/Firebase.h"
#include "device/VideoNetwork.h"
#include "store/StoreTest.h"
#include "store/rules/AdController.h"
#include "store/rules/AdvertiseDatabase.h"

namespace Tavrelo::Game {

namespace {

// The China edition, on the desktop's video network.
class Videos : public PlayerTest {
protected:
    static AdController& Ads() { return *User().adController(); }
    void Show(AdVideoType type = AdVideoType::None) {
        // The callback is the payment itself, so rewards counts how often the player was paid,
        // whatever messages are sent.
        Ads().ShowAd([this] { ++rewards; }, type, "ad_test");
    }

    int rewards = 0;
    MessageLog dismissed{MessageType::View_Ads_Dismissed};
};

TEST_F(Videos, AVideoWatchedToItsEndPaysOnceAndTheNextOneLoads) {
    const MessageLog started(MessageType::View_Ads_Started);
    EXPECT_FALSE(Ads().HasAd());
    PassTime(3);
    ASSERT_TRUE(Ads().HasAd());

    Show(AdVideoType::AdOrder);
    // After 2 seconds the video is still playing and nothing is paid; after 3 more it has ended,
    // and the next one is loaded as well.
    PassTime(2);
    EXPECT_EQ(started.Count(), 1);
    EXPECT_FALSE(Ads().AdSkipped());
    EXPECT_FALSE(Ads().HasAd());
    EXPECT_TRUE(AppContext::Instance().HasRelauchFlag(RelauchFlag::Advertise));
    EXPECT_EQ(rewards, 0);

    PassTime(3);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(dismissed.Count(), 1);
    // A video for an order has a daily counter of its own and leaves the general one at 0.
    EXPECT_EQ(Model().PlayAdvertiseOrderTimeToday(), 1);
    EXPECT_EQ(Model().PlayAdvertiseTimeToday(), 0);
    EXPECT_TRUE(Ads().HasAd());
}

TEST_F(Videos, ALoadedVideoLightsTheRubyButtonOnlyWhileRubyVideosStillPay) {
    const MessageLog produced(MessageType::New_Ruby_Ads_Produced);
    PassTime(3);
    ASSERT_TRUE(Ads().HasAd());
    EXPECT_EQ(produced.Count(), 1);

    // Ten ruby videos are the limit of a day. The next video still loads, as other uses remain for
    // it, but the message for the ruby button is not sent again.
    Model().SetPlayRubyAdvertiseTimeToday(10);
    Show();
    PassTime(8);
    ASSERT_TRUE(Ads().HasAd());
    EXPECT_EQ(produced.Count(), 1);
}

TEST_F(Videos, ASkippedVideoPaysAndCountsNothing) {
    PassTime(3);
    Show();
    PassTime(1);
    ASSERT_TRUE(Device::SimulatedSheets::Instance().Choose("Skip"));
    PassTime(6);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(dismissed.Count(), 1);
    EXPECT_EQ(Model().WatchAdsCount, 0);
}

TEST_F(Videos, AVideoThatOutlastsItsPlayerPaysNobody) {
    PassTime(3);
    Show();
    PassTime(1);
    // The player is replaced while the video runs. Its end then finds another player, who must not
    // be paid for it but does get a video to watch.
    Reload();
    PassTime(6);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(Ads().HasAd());
}

TEST_F(Videos, AFailedLoadIsTriedAgainAfterFifteenSeconds) {
    Device::Settings::Current().answers["videos"] = "none";
    PassTime(3);
    Device::Settings::Current().answers.clear();
    // The load fails within the first 3 seconds, so a second try 15 seconds later falls after
    // second 15, where nothing is ready yet, and has brought a video by second 18.
    PassTime(12);
    EXPECT_FALSE(Ads().HasAd());
    PassTime(3);
    EXPECT_TRUE(Ads().HasAd());
}

// Sends the close first and the reward after it, both in one frame.
struct LateRewardNetwork : Device::VideoNetwork {
    struct Video : Device::RewardedVideo {
        void Show(Listener listener) override {
            // Both answers are posted rather than called, so the order of these two lines is the
            // order in which they arrive.
            Device::PostAnswer(listener.onClosed);
            Device::PostAnswer(listener.onReward);
        }
    };

    void Start(const Configuration&, StartHandler) override {}
    void Load(const Slot&, LoadListener listener) override { listener.onLoaded(std::make_shared<Video>()); }
};

TEST_F(Videos, ARewardThatComesAfterTheCloseDoesNotCount) {
    Device::Install<Device::VideoNetwork, LateRewardNetwork>();
    PassTime(3);
    Show();
    PassTime(1);
    EXPECT_EQ(dismissed.Count(), 1);
    EXPECT_EQ(rewards, 0);
}

TEST_F(Videos, ATicketPaysInsideTheCall) {
    SetPossessed(CurrencyType::AdTicket, 2);
    // No time passes after this call, so the reward, the message and the counter must all be
    // settled by the time it returns.
    Show();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Ads().AdSkipped());
    EXPECT_EQ(dismissed.Count(), 1);
    EXPECT_EQ(User().GetAdTicketDisplay(1), "1/1");
    EXPECT_EQ(Model().PlayAdvertiseTimeToday(), 1);
}

TEST_F(Videos, TenRubyVideosArePaidEachDay) {
    SetPossessed(CurrencyType::AdTicket, 20);
    // Eleven tries with twenty tickets: it is the daily limit that stops the last one, not a lack
    // of tickets.
    for (int video = 0; video < 11; ++video) {
        Show(AdVideoType::Ruby);
    }
    EXPECT_EQ(rewards, 10);
    EXPECT_EQ(Model().WatchAdsCount, 10);
    PassTime(86400);
    EXPECT_TRUE(User().IsEnablePlayRubyRewardedVideoToday());
}

TEST_F(Videos, OffersKeepToTheirBoundsAndTheDailyLimit) {
    EXPECT_FALSE(User().IsPlayRewardedVideoByTime(300)) << "no video is ready";
    // With a ticket in hand the lack of a video no longer matters, and the bounds alone decide.
    // Both ends of 120 to 900 seconds are included.
    SetPossessed(CurrencyType::AdTicket, 1);
    for (const auto& [seconds, offered] : {std::pair{119, false}, {120, true}, {900, true}, {901, false}}) {
        EXPECT_EQ(User().IsPlayRewardedVideoByTime(seconds), offered) << seconds;
    }
    for (const auto& [rubies, offered] : {std::pair{1, false}, {2, true}, {7, true}, {21, false}}) {
        EXPECT_EQ(User().IsPlayRewardedVideo(rubies, true), offered) << rubies;
    }
    // The second argument changes the upper bound: with true seven rubies still get an offer, with
    // false six are already too many.
    EXPECT_TRUE(User().IsPlayRewardedVideo(5, false));
    EXPECT_FALSE(User().IsPlayRewardedVideo(6, false));

    // Twenty videos end the offers for this player. With three worlds unlocked and nothing bought
    // they go on beyond twenty, but at fifty they have ended for that player too.
    Model().SetPlayAdvertiseTimeToday(20);
    EXPECT_FALSE(User().IsPlayRewardedVideo(5, false));
    Grants::Kinds(60);
    User().UpdateTemplateUserData();
    EXPECT_TRUE(User().IsPlayRewardedVideo(5, false)) << "three worlds unlocked and no purchase";
    Model().SetPlayAdvertiseTimeToday(50);
    EXPECT_FALSE(User().IsPlayRewardedVideoByTime(300));
}

TEST_F(Videos, FourfoldEnergyIsOfferedFourTimesADay) {
    Grants::Kinds(40);
    SetPossessed(CurrencyType::AdTicket, 1);
    PassTime(12);
    const auto offersInAThousand = [] {
        int offers = 0;
        for (int order = 0; order < 1000; ++order) {
            offers += User().IsEnableEarnEnergyOnSubmitOrder();
        }
        return offers;
    };
    for (int taken = 0; taken < 4; ++taken) {
        // The chance is about 0.8. Over 1000 orders the count strays by some 13 on average, so a
        // margin of 50 hardly ever fails by bad luck.
        EXPECT_NEAR(offersInAThousand(), 800, 50);
        CurrencyPriceModel reward(37, 0, 0);
        // The reward is changed in place: 37 times 4 is 148. Each call also uses up one of the
        // day's four offers.
        User().WatchAdEarnEnergyTimes(reward);
        EXPECT_EQ(reward[CurrencyType::Energy], 148);
    }
    EXPECT_EQ(offersInAThousand(), 0);
    // A price counts as energy only if its other amounts are 0; a single unit of another currency
    // is enough to rule it out.
    EXPECT_TRUE(User().IsEnergyPrices({37, 0, 0}));
    EXPECT_FALSE(User().IsEnergyPrices({37, 0, 1}));
}

using WorldVideos = WorldStoreTest;

TEST_F(WorldVideos, TheNetworkStartsOnceTheLoginHasChosenItAndThenPaysForAWatchedVideo) {
    const MessageLog dismissed(MessageType::View_Ads_Dismissed);
    // In the tests above 3 seconds were enough for a video, so 5 without one show that the network
    // is waiting for InitializeAd.
    PassTime(5);
    EXPECT_FALSE(User().adController()->HasAd());

    User().adController()->InitializeAd("B");
    PassTime(5);
    ASSERT_TRUE(User().adController()->HasAd());
    int rewards = 0;
    User().adController()->ShowAd([&rewards] { ++rewards; }, AdVideoType::Ruby, "ad_test");
    PassTime(6);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(dismissed.Count(), 1);
    EXPECT_EQ(Model().WatchAdsCount, 1);
    PassTime(3);
    EXPECT_TRUE(User().adController()->HasAd());
}

TEST_F(WorldVideos, AboveFiveRubiesAnOrderGetsAVideoOnlyByChance) {
    int offers = 0;
    for (int order = 0; order < 6000; ++order) {
        offers += AdvertiseDatabase::HasAdvertiseAccelerationTrigger(6, 0, true);
    }
    // One order in twelve gives 500 of 6000. The usual spread is about 21, so 80 leaves ample room
    // for chance.
    EXPECT_NEAR(offers, 500, 80);
}

// Answers a fetch at once, inside the call, with whatever thresholds holds at the time, and keeps
// the name of each logged event without its parameters.
struct RecordingFirebase : Device::Firebase {
    void CheckDependencies(std::function<void(bool)>) override {}
    void GrantConsent() override {}
    void SubscribeToMessages(TextHandler, TextHandler) override {}
    void FetchRemoteConfig(std::function<void()> onFetched) override { onFetched(); }
    std::string RemoteValue(const std::string&) override { return thresholds; }
    void LogEvent(const std::string& name, const Parameters&) override { events.push_back(name); }

    std::string thresholds = R"({"DE": {"half": 0.5, "most": 0.55, "one": 1}, "ANY": {"other": 0.1}})";
    std::vector<std::string> events;
};

class AdRevenue : public WorldStoreTest {
protected:
    void SetUp() override {
        WorldStoreTest::SetUp();
        // The recorder has to be in place, and the country set, before the fetch below, which
        // reads the thresholds for that country.
        firebase = &Device::Install<Device::Firebase, RecordingFirebase>();
        AppContext::Instance().IsFirebaseAvaliable = true;
        AppContext::Instance().UserCountry = "DE";
        User().FetchFirebaseRemoteConfig();
    }

    RecordingFirebase* firebase = nullptr;
};

// Only the day of the month tells one day from the next.
TEST_F(AdRevenue, EachThresholdIsReportedOnceADayAndAMonthLaterIsTheSameDay) {
    // The day's total goes 0.4, 0.6, 0.8: the second step passes 0.5 and 0.55 at once, and the
    // third passes nothing new.
    for (const double revenue : {0.4, 0.2, 0.2}) {
        User().TrackAdsRevenueThreshold(revenue);
    }
    EXPECT_THAT(firebase->events, testing::ElementsAre("half", "most"));

    PassTime((AppContext::UtcNow().AddMonths(1) - AppContext::UtcNow()).TotalSeconds());
    firebase->events.clear();
    // The total goes on from 0.8 to 1.3 and passes 1. The two lower thresholds count as reported
    // already, since the day of the month is the same.
    User().TrackAdsRevenueThreshold(0.5);
    EXPECT_THAT(firebase->events, testing::ElementsAre("one"));

    PassTime(86400);
    firebase->events.clear();
    // On a new day the total starts from 0. Exactly 0.5 is enough for the first threshold and
    // falls short of 0.55.
    User().TrackAdsRevenueThreshold(0.5);
    EXPECT_THAT(firebase->events, testing::ElementsAre("half"));
}

TEST_F(AdRevenue, OtherCountriesTakeTheGeneralThresholdsAndABadValueKeepsThem) {
    AppContext::Instance().UserCountry = "FR";
    // The thresholds were chosen for the earlier country during the set-up, so they have to be
    // worked out again after the change.
    User().UpdateThresholdConfig();
    // In turn: no text, text cut short, a list instead of an object, an object without the general
    // entry, and a general entry that is text. After each, the thresholds read before stay in
    // force.
    for (const char* text : {"", "[", "[1]", R"({"DE": {}})", R"({"ANY": ""})"}) {
        firebase->thresholds = text;
        User().UpdateThresholdConfig();
    }
    User().TrackAdsRevenueThreshold(2);
    EXPECT_THAT(firebase->events, testing::ElementsAre("other"));

    firebase->events.clear();
    firebase->thresholds = R"({"ANY": [0.1]})";
    User().UpdateThresholdConfig();
    User().TrackAdsRevenueThreshold(2);
    EXPECT_THAT(firebase->events, testing::IsEmpty());
}

TEST_F(AdRevenue, TheTotalIsReportedByTheCent) {
    // The sums are 0.004, 0.011 and 0.015. Only the second completes a cent, and the third does
    // not reach another, so there is one event.
    for (const double revenue : {0.004, 0.007, 0.004}) {
        User().TrackTotalAdsRevenue(revenue);
    }
    EXPECT_THAT(firebase->events, testing::ElementsAre("Total_Ads_Revenue_001"));
}

} // namespace

} // namespace Tavrelo::Game
