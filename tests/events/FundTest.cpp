/*
 * Checks the fund, where a bought offer pays rubies for milestones in the number of plant kinds.
 * Claims do nothing until the fund is bought, and the badge shows first the offer and then each
 * reward that waits.
 */
#include "events/EventTest.h"
#include "events/rules/FundModel.h"
#include "events/rules/FundRewardConfigDatabase.h"

namespace Tavrelo::Game {
namespace {

using FundTest = EventTest;

TEST_F(FundTest, AMilestonePaysOnceAndItsRubiesSurviveAKill) {
    Grants::Kinds(23);
    Model().Worlds()[0]->AddPossessedPlantConfigId(Kind(20).ConfigId, true);
    User().ClaimFundReward("1");
    EXPECT_EQ(Rubies(), 0);

    User().BuyFund();
    User().ClaimFundReward("1");
    CrashAndReload();
    // The first was paid before the crash and the other two are not reached, so all three claims
    // add nothing.
    for (const char* id : {"1", "2", "13"}) {
        User().ClaimFundReward(id);
    }
    EXPECT_EQ(Rubies(), 1500);
    EXPECT_THAT(Model().fundModel->Rewards, testing::ElementsAre("1"));
}

TEST_F(FundTest, TheBadgeLeadsFromTheOfferToTheAdvertisedSum) {
    Grants::Kinds(18);
    EXPECT_FALSE(User().GetEventFundBadge());
    EXPECT_FALSE(User().HasEventAvailable());
    Grants::Kinds(19);
    EXPECT_TRUE(User().GetEventFundBadge());
    EXPECT_TRUE(User().HasEventAvailable());

    // Marks the offer as seen, which puts the badge out until the fund is bought. The 110 kinds
    // reach all milestones, so the badge stays lit up to the last claim.
    Model().ShowEventFund = true;
    Grants::Kinds(110);
    EXPECT_FALSE(User().GetEventFundBadge());
    User().BuyFund();
    for (const FundRewardConfig& milestone : FundRewardConfigDatabase::Instance().FundRewardConfigs()) {
        EXPECT_TRUE(User().GetEventFundBadge());
        EXPECT_FALSE(Model().fundModel->IsComplete());
        User().ClaimFundReward(milestone.RewardId);
    }
    EXPECT_TRUE(Model().fundModel->IsComplete());
    EXPECT_FALSE(User().GetEventFundBadge());
    EXPECT_EQ(Rubies(), FundDefines::SUM_REWARDS);
}

} // namespace
} // namespace Tavrelo::Game
