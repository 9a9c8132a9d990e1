/*
 * Plays one exchange between two friends from both sides. The host puts an order and a resident on
 * a local server, the guest fills the order and visits, and the host comes back to collect. One
 * game runs at a time, so what one player did reaches the other through the server alone. This
 * makes the order of the steps matter, and each request is awaited before a later step relies on
 * it.
 */
#include "app/AppTest.h"
#include "server/LocalServer.h"
#include "social/rules/FriendDetailModel.h"

namespace Tavrelo::Game {

namespace {

// The social rules of two phones, taking turns against one local server.
class TwoPlayersTest : public AppTest {
protected:
    // Each phone has a data folder of its own, so a new name starts as a new player and going back
    // to "host" resumes the first one.
    void TakePhone(const char* phone) {
        options.dataDir = folder / phone;
        Start();
    }

    // Lets an answer arrive, and the answer to a request that it sets off.
    void Await() { RunFrames(3); }
};

TEST_F(TwoPlayersTest, AFriendFillsTheOrderAndVisitsTheResidentAndTheHostIsPaid) {
    const Server::LocalServer server({.dataFolder = folder / "server"});
    options.server = server.Url();

    TakePhone("host");
    const std::string hostId = Model().Id;
    const std::string shortId = Model().shortId;
    // Fetching the orders first gives the host one on the server, which the guest can later find.
    App().RequestGetFriendsOrderByGameId();
    Await();
    Grants::Kinds(24);
    PlantGrown(3);
    App().MemberResidentUpdate(false, 1);
    Await();

    TakePhone("guest");
    const std::string guestId = Model().Id;
    App().RequestAddFriendByShortID(shortId);
    Await();
    App().RequestGetFriendsOrderByGameId();
    Await();
    // A hard stop, because the next line goes through the friend that was found.
    ASSERT_TRUE(User().IsFriend(hostId));
    const SocialOrderPtr order = User().FindFriend(hostId)->friendData.UnFinishedFriendOrderModels;
    ASSERT_TRUE(order);
    for (const SocialSubOrderPtr& subOrder : order->AllSubOrders()) {
        // Each part of the order asks for a certain plant, so the guest grows exactly that one.
        // Position -1 below means that the donated plant has left the world.
        const auto plant = PlantGrown(App().GetPlantConfigForConfigId(subOrder->PlantConfigId)->Order);
        App().RequestDonateSocialTaskOrder(hostId, subOrder);
        Await();
        EXPECT_EQ(World().GetPositionOfPlant(plant), -1);
    }
    {
        // The log must be listening before the visit is requested, as the friend's garden arrives
        // inside the message.
        const MessageLog visits(MessageType::Model_Social_VisitFriendByGameIDSuccessed);
        App().RequestVisitFriend(hostId, 1);
        Await();
        const auto garden = visits.Last().Get<std::shared_ptr<FriendDetailModel>>("friendDetail");
        ASSERT_EQ(garden->Worlds().size(), 2);
        EXPECT_EQ(garden->Worlds()[0]->GetPlantsCount(), 1);
        garden->SetCurrentWorldId("world_greenbelt");
        User().RequestSocialResident(*garden, true);
        Await();
        // The resident's time is now running, so its end lies ahead.
        EXPECT_GT(User().GetFriendSocialSeedPackList(hostId).at(0)->finishTime, AppContext::UtcNow());
    }

    TakePhone("host");
    EXPECT_TRUE(Model().HasSocialOrderFinishMessage);
    // Both balances are read before any claim, so the sums below show just what the friend's help
    // brought in.
    const double rubies = Possessed(CurrencyType::Ruby);
    const double energy = Possessed(CurrencyType::Energy);
    App().RequestSocialMessage();
    App().RequestWakeupSocialResident();
    App().RequestGetFriendsOrderByGameId();
    Await();
    App().RequestSubmitSocialTaskOrder();
    Await();
    EXPECT_EQ(Model().SocialMessageList().at(0)->addFriendUserID, guestId);
    EXPECT_EQ(Possessed(CurrencyType::Energy), energy + 5000);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), rubies + 5);
}

} // namespace

} // namespace Tavrelo::Game
