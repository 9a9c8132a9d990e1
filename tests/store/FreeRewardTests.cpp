/*
 * Exercises the two rewards a player gets without paying: the gem tree that is claimed by charges,
 * and the reward pack that opens once an hour. The tests claim through User(), read the saved
 * state through Model(), and move time either with PassTime, while the game runs, or with Reload,
 * while it is closed. Timers are therefore checked on both paths, since a countdown has to agree
 * whichever way the seconds went by. The World fixture covers the edition that has no tree and
 * smaller pack amounts.
 */
#include "state/rules/RewardPackModel.h"
#include "store/StoreTest.h"
#include "store/rules/NewPurpleTreeModel.h"

namespace Tavrelo::Game {

namespace {

using PurpleTree = PlayerTest;

// The countdown starts at the first claim. 800 seconds later it reads 10800 - 800 = 10000, so the
// further claims neither restart nor lengthen it.
TEST_F(PurpleTree, FourChargesPayAndShareOneCountdown) {
    ASSERT_TRUE(User().IsNewPurpleTreeAvailable());
    User().NewPurpleTreeGetReward();
    PassTime(800);
    for (int video = 0; video < 4; ++video) {
        User().NewPurpleTreeGetReward();
    }
    CrashAndReload();
    EXPECT_EQ(Possessed(CurrencyType::Purplegem), 32);
    EXPECT_EQ(User().GetNewPurpleTreeAdTimes(), 0);
    EXPECT_NEAR(User().GetNewPurpleTreeChargingTime(), 10000, 2);
}

TEST_F(PurpleTree, ChargesGrowBackWhileTheGameIsClosed) {
    struct Case {
        int charges;
        double countdown;
        double away;
        int chargesAfter;
        double countdownAfter;
    };
    // One charge takes 10800 seconds, and four is the limit. Two charges with 100 seconds left and
    // 5100 away: the first 100 give the third charge, the other 5000 leave 10800 - 5000 = 5800. At
    // four charges the countdown rests at 0.
    for (const Case& test : {Case{0, 3600, 36000, 4, 0}, Case{2, 100, 10900, 4, 0},
                             Case{2, 100, 5100, 3, 5800}, Case{1, 100, 50, 1, 50}}) {
        SCOPED_TRACE(test.away);
        *Model().newPurpleTreeModel = {NewPurpleTreeState::Initialized, test.charges, test.countdown,
                                       AppContext::UtcNow()};
        Reload(test.away);
        // These two seconds come on top of the time away, so the tolerance of 2.5 below has to
        // cover them.
        PassTime(2);
        EXPECT_EQ(User().GetNewPurpleTreeAdTimes(), test.chargesAfter);
        EXPECT_NEAR(User().GetNewPurpleTreeChargingTime(), test.countdownAfter, 2.5);
    }
}

TEST_F(PurpleTree, AnOwnerOfTheGeneratorNeverGetsIt) {
    // Ownership is set on the record before the login, so the tree is judged with the generator
    // already owned.
    const auto record = std::make_shared<UserModel>("uid_owner");
    record->is_collectPurplegemButton_Possessed = true;
    LogIn(record);
    EXPECT_FALSE(User().IsNewPurpleTreeAvailable());
}

using WorldFreeRewards = WorldStoreTest;

TEST_F(WorldFreeRewards, ThereIsNoPurpleTreeAndPacksHoldOneGemOrRuby) {
    EXPECT_FALSE(User().IsNewPurpleTreeAvailable());
    RewardPackModel pack;
    // The reward is random, hence many rolls. An energy roll passes at any amount; every other
    // currency must come as a single unit.
    for (int roll = 0; roll < 50; ++roll) {
        User().UpdateRewardPackReward(pack);
        EXPECT_TRUE(pack.type == CurrencyType::Energy || pack.value == 1);
    }
}

using RewardPack = PlayerTest;

TEST_F(RewardPack, OpensAt24KindsAndPaysOnceAnHour) {
    Grants::Kinds(23);
    Reload();
    EXPECT_FALSE(User().ClaimRewardPack(1));
    Grants::Kinds(24);
    Reload();

    // This is a copy, so the checks below use the type and amount that were on offer before the
    // claim, whatever the model holds afterwards.
    const RewardPackModel pack = *Model().rewardPackModel;
    const double before = Possessed(pack.type);
    // The video rate is 3, which is where the factor in the balance check comes from. The refused
    // second claim must add nothing to it.
    EXPECT_TRUE(User().ClaimRewardPack(User().GetRewardPackVideoRate()));
    EXPECT_FALSE(User().ClaimRewardPack(1));
    // 3500 seconds closed and 2 running leave the hour unfinished; the 110 further down bring it
    // to 3612, past 3600.
    CrashAndReload(3500);
    PassTime(2);
    EXPECT_EQ(Possessed(pack.type), before + 3 * pack.value);
    EXPECT_FALSE(User().IsRewardPackAvailable());

    // Listening starts shortly before the hour is full, so the count holds just the change that
    // reopens the pack.
    const MessageLog changes(MessageType::RewardPack_State_Change);
    PassTime(110);
    EXPECT_TRUE(User().IsRewardPackAvailable());
    EXPECT_EQ(changes.Count(), 1);
}

TEST_F(RewardPack, RollsKeepToTheirWeightsAndAmounts) {
    Grants::Kinds(40);
    // Looking the type up with at() also makes the test fail if a currency outside these three is
    // rolled.
    const std::map<CurrencyType, std::pair<float, float>> bounds{{CurrencyType::Energy, {6600, 26400}},
                                                                 {CurrencyType::Purplegem, {2, 3}},
                                                                 {CurrencyType::Ruby, {1, 2}}};
    std::map<CurrencyType, int> rolled;
    RewardPackModel pack;
    for (int roll = 0; roll < 6600; ++roll) {
        User().UpdateRewardPackReward(pack);
        ++rolled[pack.type];
        ASSERT_GE(pack.value, bounds.at(pack.type).first);
        ASSERT_LE(pack.value, bounds.at(pack.type).second);
    }
    // Of 6600 rolls 3600 should be energy and 1000 rubies, which leaves about 2000 for gems. The
    // margins are more than three standard deviations wide, so chance seldom breaks them.
    EXPECT_NEAR(rolled[CurrencyType::Energy], 3600, 150);
    EXPECT_NEAR(rolled[CurrencyType::Ruby], 1000, 100);
}

} // namespace

} // namespace Tavrelo::Game
