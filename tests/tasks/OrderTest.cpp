/*
 * Checks the orders that TaskOrderController keeps, one slot for each of six places: when a place
 * opens, what its order asks for and pays, how it is submitted, and how the wait that follows
 * ends. Submitting puts a waiting order into the same slot, and the end of the wait opens it
 * again. Tests therefore fetch an order through At each time, or keep the pointer when they mean
 * the old one. Random draws are repeated and checked by bounds or shares.
 */
#include "lab/rules/LabSlotModel.h"
#include "state/rules/PlantConfig.h"
#include "support/PlayerTest.h"
#include "tasks/rules/TaskOrderController.h"
#include "tasks/rules/TutorialGuideType.h"

namespace Tavrelo::Game {
namespace {

using Type = TaskOrderType;

class OrderTest : public PlayerTest {
protected:
    static TaskOrderController& Orders() { return User().GetTaskOrderController(); }
    static std::shared_ptr<TaskOrderModel> At(int place) {
        return Model().UnFinishedTaskOrderModels_v2.at(place - 1);
    }

    static std::vector<Type> Types() {
        std::vector<Type> types;
        for (const auto& order : Model().UnFinishedTaskOrderModels_v2) {
            types.push_back(order->OrderType);
        }
        return types;
    }

    // Makes the order ask for these kinds of the first world.
    static void Ask(int place, const std::vector<int>& kinds) {
        // Type, place and price are not set here. An empty list asks for nothing, so such an order
        // can be submitted without plants.
        At(place)->SubOrders.clear();
        for (int kind : kinds) {
            At(place)->SubOrders.push_back({.PlantConfigId = Kind(kind).ConfigId, .PlantQuantity = 1});
        }
        Orders().UpdateAllTaskOrders();
    }

    static void GivePowerup(const char* id, int items) {
        User().MakePowerupEarnQuantity(User().GetPowerupModelForConfigId(id), items);
    }
};

TEST_F(OrderTest, PlacesOpenAsKindsAreCollected) {
    Grants::Kinds(5);
    World().AddPossessedPlantConfigId(Kind(20).ConfigId);
    Orders().UpdateAllTaskOrders();
    EXPECT_THAT(Types(), testing::Each(Type::Empty));
    // Place 6 opens twenty kinds after place 1, hence 21 to go when place 1 lacks one.
    EXPECT_EQ(At(1)->RemainNeedProcessPlantToUnlockThisOrderPlace, 1);
    EXPECT_EQ(At(6)->RemainNeedProcessPlantToUnlockThisOrderPlace, 21);

    for (int kind = 6; kind <= 9; ++kind) {
        World().AddPossessedPlantConfigId(Kind(kind).ConfigId);
        // Holds the place that opened last: 1 from kind 6 on, 2 from kind 9.
        EXPECT_EQ(Model().ShowEnable_TaskWorldOrder, kind < 9 ? 1 : 2);
    }
    Grants::Kinds(26);
    EXPECT_THAT(Types(), testing::ElementsAre(Type::Normal, Type::Advertise_Normal, Type::High_Normal,
                                              Type::Normal, Type::High_Normal, Type::WitheredPlantOrder));
}

TEST_F(OrderTest, ASavedOrderForAPlantOfNoKnownKindIsDrawnAnewForItsPlace) {
    Grants::Kinds(12);
    Ask(1, {1, 2});
    const std::vector<TaskPlantSubOrder> kept = At(2)->SubOrders;
    // An id that no plant has, in only one of the two sub-orders. The order at place 1 must come
    // back open with known plants only, while place 2 keeps its own.
    At(1)->SubOrders.back().PlantConfigId = "plcnt_greenbelt_2";
    Reload();
    EXPECT_EQ(At(1)->TaskOrderLevel, 1);
    EXPECT_TRUE(At(1)->IsOpen());
    for (const TaskPlantSubOrder& subOrder : At(1)->SubOrders) {
        EXPECT_NE(AppContext::Instance().GetPlantConfigForConfigId(subOrder.PlantConfigId), nullptr);
    }
    EXPECT_EQ(At(2)->SubOrders.size(), kept.size());
}

TEST_F(OrderTest, PlacesThatWereMissedEachGetTheirOwnOrder) {
    for (int kind = 3; kind <= 12; ++kind) {
        World().AddPossessedPlantConfigId(Kind(kind).ConfigId, kind < 12);
    }
    for (int place = 1; place <= 3; ++place) {
        EXPECT_EQ(At(place)->TaskOrderLevel, place);
    }
    EXPECT_EQ(At(4)->OrderType, Type::Empty);
}

TEST_F(OrderTest, UntilItsTutorialEndsEveryOrderAsksForTheTutorialsPlant) {
    Grants::Kinds(18);
    Model().SetTutorialFinished(TutorialPageMode::TaskOrder, false);
    for (const auto& order : {Orders().GenerateTaskOrder(3), Orders().GenerateWaitingTaskOrder(4)}) {
        ASSERT_EQ(order->SubOrders.size(), 1u);
        EXPECT_EQ(order->SubOrders[0].PlantConfigId, "plant_greenbelt_05");
        EXPECT_TRUE(order->IngrediantModels.empty());
    }
}

TEST_F(OrderTest, OrdersAskForDifferentKindsAndWitheredOnesOnlyAtTheirPlace) {
    Grants::Kinds(7);
    World().AddPossessedPlantConfigId(Kind(20).ConfigId);
    const auto kindsAsked = [](int place) {
        std::set<std::string> kinds;
        const auto order = Orders().GenerateTaskOrder(place);
        for (const TaskPlantSubOrder& subOrder : order->SubOrders) {
            kinds.insert(subOrder.PlantConfigId);
        }
        return kinds;
    };
    for (int draw = 0; draw < 30; ++draw) {
        EXPECT_THAT(kindsAsked(1),
                    testing::AllOf(testing::SizeIs(3), testing::Not(testing::Contains(Kind(20).ConfigId))));
    }
    // Place 6 is still closed with so few kinds, but an order can be drawn for it all the same.
    EXPECT_THAT(kindsAsked(6), testing::ElementsAre(Kind(20).ConfigId));
    Grants::Kinds(45);
    EXPECT_EQ(kindsAsked(6).size(), 2u);
    EXPECT_EQ(Orders().GenerateTaskOrder(7), nullptr);
    EXPECT_EQ(Orders().GenerateWaitingTaskOrder(0), nullptr);
}

TEST_F(OrderTest, EachPlacePaysItsOwnCurrency) {
    // The drawn price lies above the least and at most a fifth and 2 higher: for 2000, from just
    // above 2000 up to 2402.
    const auto expectEnergy = [](int place, double least) {
        for (int draw = 0; draw < 20; ++draw) {
            const CurrencyPriceModel price = Orders().GenerateTaskOrder(place)->Price;
            EXPECT_GT(price[CurrencyType::Energy], least);
            EXPECT_LE(price[CurrencyType::Energy], least * 1.2 + 2);
            EXPECT_EQ(price[CurrencyType::Ruby] + price[CurrencyType::Purplegem], 0);
        }
    };
    Grants::Kinds(19);
    expectEnergy(1, 2000);
    expectEnergy(2, 4000);
    expectEnergy(4, 6000);
    World().AddPossessedPlantConfigId(Kind(20).ConfigId);
    expectEnergy(1, 7820);

    // The three numbers are energy, rubies and purple gems.
    EXPECT_EQ(Orders().GenerateTaskOrder(3)->Price, CurrencyPriceModel(0, 0, 20));
    EXPECT_EQ(Orders().GenerateWaitingTaskOrder(5)->Price, CurrencyPriceModel(0, 0, 40));
    EXPECT_EQ(Orders().GenerateWaitingTaskOrder(6)->Price, CurrencyPriceModel(0, 7, 0));
}

TEST_F(OrderTest, FlasksComeWithTheLabAndByPlace) {
    const auto shares = [](int place) {
        constexpr int DRAWS = 2000;
        std::map<std::string, double> share;
        for (int draw = 0; draw < DRAWS; ++draw) {
            if (const auto flask = Orders().GetLabIngrediantPriceForOrder(place)) {
                share[flask->configId] += 1.0 / DRAWS;
            }
        }
        return share;
    };
    Grants::Kinds(17);
    EXPECT_TRUE(shares(3).empty());
    Grants::Kinds(18);
    EXPECT_TRUE(shares(1).empty());
    // The margin is over three standard deviations: sqrt(0.18 * 0.82 / 2000) is about 0.0086, so
    // 0.03 leaves room for chance.
    EXPECT_NEAR(shares(2)["lab_ingrediant_01"], 0.18, 0.03);
    // Drawn once, so that the three shares belong together. They add up to 0.99, so a draw at
    // place 4 nearly always brings one of the three.
    auto later = shares(4);
    EXPECT_NEAR(later["lab_ingrediant_01"], 0.75, 0.03);
    EXPECT_NEAR(later["lab_ingrediant_02"], 0.20, 0.03);
    EXPECT_NEAR(later["lab_ingrediant_03"], 0.04, 0.015);
}

TEST_F(OrderTest, APowerupLevelRescalesTheOrdersOnOffer) {
    Grants::Kinds(12);
    At(1)->Price.Set(CurrencyType::Energy, 2001);
    GivePowerup("lab_powerup_04", 2);
    EXPECT_EQ(At(1)->Price[CurrencyType::Energy], 2203);
    // The part of the price that the powerup added, a tenth on top: 2203 - 2203 / 1.1 = 200.3.
    EXPECT_NEAR(Orders().GetEnergyForLabFactor(*At(1)), 200.3, 0.1);
    EXPECT_EQ(At(3)->Price, CurrencyPriceModel(0, 0, 20));

    GivePowerup("lab_powerup_20", 2);
    EXPECT_EQ(At(3)->Price, CurrencyPriceModel(0, 0, 24));
    // 20 rose by a fifth to 24, and 24 - 24 / 1.2 gives the 4 back.
    EXPECT_EQ(Orders().GetPurpleGemForLabFactor(*At(3)), 4);
    EXPECT_EQ(At(1)->Price[CurrencyType::Energy], 2203);
}

TEST_F(OrderTest, SubmittingTakesStoredPlantsFirstPaysAndStartsTheWait) {
    Grants::Kinds(18);
    Ask(4, {3, 4});
    const PlantPtr spared = PlantGrown(3);
    const PlantPtr stored = PlantGrown(3);
    // One of two grown plants of the same kind moves to the warehouse. The order must take that
    // one and leave the other in the world.
    User().RemovePlantFromCurrentWorld(stored);
    ASSERT_TRUE(User().AddPlantModelIntoWarehouse(stored));
    // Not grown yet, so it does not fill the order.
    Plant(4);
    EXPECT_FALSE(Orders().IsTaskOrderSubmitable(*At(4)));
    const PlantPtr planted = PlantGrown(4);
    Orders().UpdateAllTaskOrders();
    ASSERT_TRUE(At(4)->IsSubmitable());

    // Kept, because after submitting At(4) is the waiting order that took its slot.
    const auto order = At(4);
    order->IngrediantModels = {std::make_shared<LabIngrediantModel>("lab_ingrediant_02")};
    SetPossessed(CurrencyType::Energy, 0);
    const MessageLog sent{MessageType::TutorialTask_FinishedOrder, MessageType::Model_Complete_Order};
    EXPECT_EQ(Orders().SubmitAndWait(order, false, false), Model().UnFinishedTaskOrderModels_v2[3]);

    EXPECT_EQ(Possessed(CurrencyType::Energy), order->Price[CurrencyType::Energy]);
    EXPECT_TRUE(User().GetMaxGrowthedPlantModelsInWarehouse(stored->ConfigId).empty());
    EXPECT_GE(World().GetPositionOfPlant(spared), 0);
    EXPECT_EQ(World().GetPositionOfPlant(planted), -1);
    EXPECT_EQ(Model().labResearchSlots_v2[0]->slotStatus, LabResearchSlotStatus::Researching);
    EXPECT_EQ(Model().FinishedTaskOrderModelsCount, 1);
    EXPECT_EQ(sent[0].Get<int>("Type"), ToInt(TutorialGuideType::CompleteOrder));
    EXPECT_EQ(At(4)->OrderType, Type::Normal_Waiting);
    EXPECT_EQ(At(4)->WaitingRemainSeconds(), 14400);

    // Neither the order already handed in nor one that waits can be submitted: both give null and
    // send no further message.
    EXPECT_EQ(Orders().SubmitAndWait(order, false, false), nullptr);
    EXPECT_EQ(Orders().SubmitAndWait(At(4), true, true), nullptr);
    EXPECT_EQ(sent.Count(), 2);
}

// A damaged save may give an order another place number than the slot it is kept in.
TEST_F(OrderTest, TheNextOrderIsForTheSlotThatTheSubmittedOneStoodIn) {
    Grants::Kinds(26);
    // One number belongs to another place and one to none; in both cases the slot decides the type
    // and the wait of the next order.
    for (const int damagedPlace : {5, 0}) {
        Ask(1, {});
        At(1)->TaskOrderLevel = damagedPlace;
        ASSERT_NE(Orders().SubmitAndWait(At(1), false, false), nullptr);
        EXPECT_EQ(At(1)->OrderType, Type::Normal_Waiting);
        EXPECT_EQ(At(1)->TaskOrderLevel, 1);
        EXPECT_EQ(At(1)->WaitingRemainSeconds(), 3600);
        Orders().ReplaceWaitingOrder(At(1));
    }
}

TEST_F(OrderTest, FinishingAtOnceIsPricedByTheSlowestMissingPlant) {
    Grants::Kinds(18);
    PlantGrown(18);
    Ask(3, {3, 12, 18});
    const int price = At(3)->NeededRubyPriceForBoostSubmit();
    // Kind 18 is grown already, and of the missing 3 and 12 only the slower counts; the times are
    // not added up.
    EXPECT_EQ(price,
              AppContext::GetNeededRubyForTime(AppContext::GetPlantTotalNeededSecondsToTopStage(Kind(12))));

    const auto spent = [] { return Model().currencyProperty()[CurrencyType::Ruby].Spent; };
    SetPossessed(CurrencyType::Ruby, 500);
    Orders().SubmitAndWait(At(1), true, true);
    EXPECT_EQ(spent(), 0);
    Orders().SubmitAndWait(At(3), true, false);
    EXPECT_EQ(spent(), price);
    // Both submissions enter the wider tally, but only one counts as finished.
    EXPECT_EQ(Model().FinishedTaskOrderModelsCount, 1);
    EXPECT_EQ(Model().FinishedAndCanceledTaskOrdersCount, 2);
}

TEST_F(OrderTest, PowerupsShortenOnlyTheirOwnWaits) {
    GivePowerup("lab_powerup_03", 1);
    GivePowerup("lab_powerup_05", 2);
    // One powerup takes a tenth off the waits of places 1, 3, 4 and 5: 3600 becomes 3240 and 14400
    // becomes 12960. The other takes a further tenth off places 3 and 5, as in 14400 * 0.9 * 0.9 =
    // 11664.
    const double expected[] = {3240, 84600, 5832, 12960, 11664, 43200};
    for (int place = 1; place <= 6; ++place) {
        EXPECT_NEAR(Orders().GenerateWaitingTaskOrder(place)->WaitingNeedSeconds, expected[place - 1], 0.01);
    }
}

TEST_F(OrderTest, AWaitOutlastsARestartAndEndsOnce) {
    Grants::Kinds(12);
    Orders().SubmitAndWait(At(1), true, true);
    Orders().SubmitAndWait(At(3), true, true);
    const std::string customer = At(1)->avatar();
    const CurrencyPriceModel reward = At(1)->Price;

    // The wait of 3600 seconds runs on while the game is closed. After the reload, 5 seconds more
    // make 3595, still waiting, and the next 10 make 3605.
    Reload(3590);
    User().CheckTimers();
    const MessageLog opened(MessageType::View_Task_WaitingOrderEnd);
    PassTime(5);
    EXPECT_EQ(At(1)->OrderType, Type::Normal_Waiting);
    PassTime(10);
    EXPECT_EQ(At(1)->OrderType, Type::Normal);
    EXPECT_EQ(At(1)->avatar(), customer);
    EXPECT_EQ(At(1)->Price, reward);
    EXPECT_EQ(opened.Count(), 1);

    // 7205 seconds have gone by since both were submitted, enough for the longer wait at place 3.
    PassTime(3600);
    EXPECT_EQ(At(3)->OrderType, Type::High_Normal);
    EXPECT_EQ(Model().ShowEnable_TaskWorldOrder, 3);
    EXPECT_EQ(opened.Count(), 2);
}

TEST_F(OrderTest, OnlyOneOrderOffersAVideoAndLosesItOnOpening) {
    Grants::Kinds(15);
    for (int place : {1, 2, 4}) {
        Orders().SubmitAndWait(At(place), true, true);
    }
    SetPossessed(CurrencyType::AdTicket, 1);
    // Each is brought to 300 seconds before its end. Place 2 asks first and still gets no video;
    // place 4 comes too late, as place 1 has it.
    for (int place : {2, 1, 4}) {
        At(place)->ActiveSeconds = At(place)->WaitingNeedSeconds - 300;
        Orders().SetOrderRewardVideoState(*At(place));
        EXPECT_EQ(At(place)->isShowRewardedVideo, place == 1);
    }
    Orders().ReplaceWaitingOrder(At(1));
    EXPECT_FALSE(Orders().HasOrderInVideoState());

    EXPECT_TRUE(Orders().IsEnablePlayAdvertiseOrder());
    Model().SetPlayAdvertiseOrderTimeToday(3);
    EXPECT_FALSE(Orders().IsEnablePlayAdvertiseOrder());
}

} // namespace
} // namespace Tavrelo::Game
