/*
 * Draws lab boxes for flasks of levels 1 to 4 and hands boxes to the player, checking what they
 * contain and what they change. Draw covers the random side, where many draws are gathered and
 * their extremes or their set of worlds compared. The tests of EarnLabBox use boxes written out by
 * hand, so that the outcome is exact. Both work on the player's own models, which Powerup returns
 * by reference, so a test can prepare levels and quantities in place.
 */
#include "lab/rules/LabBoxModel.h"
#include "lab/rules/LabConfigDatabase.h"
#include "lab/rules/LabIngrediantModel.h"
#include "lab/rules/LabPowerupModel.h"
#include "support/PlayerTest.h"

namespace Tavrelo::Game {
namespace {

class LabBoxTest : public PlayerTest {
protected:
    static LabBoxModel Draw(int level) {
        // The level becomes the last digit of the ingredient's id, so level 2 draws for
        // "lab_ingrediant_02".
        return *User().GenerateLabBoxForIngrediantModel(
            LabIngrediantModel(fmt::format("lab_ingrediant_0{}", level)));
    }

    static LabPowerupModel& Powerup(const std::string& id) { return *User().GetPowerupModelForConfigId(id); }
};

TEST_F(LabBoxTest, BoxesHoldWhatTheirFlaskPromises) {
    struct Bounds {
        int least;
        int most;
    };
    // Common, rare and epic items, then rubies and gems.
    const std::array<Bounds, 5> byLevel[] = {
        {{{5, 5}, {0, 1}, {0, 0}, {0, 0}, {0, 0}}},
        {{{15, 15}, {2, 3}, {0, 1}, {2, 3}, {0, 0}}},
        {{{40, 40}, {6, 8}, {1, 2}, {0, 0}, {5, 5}}},
        {{{100, 100}, {17, 21}, {3, 5}, {0, 0}, {20, 25}}},
    };
    for (int level = 1; level <= 4; ++level) {
        std::array<std::set<int>, 5> seen;
        // Both ends of every range must turn up, not merely hold, so there have to be enough draws
        // for the rarest total to appear.
        for (int draw = 0; draw < 300; ++draw) {
            const LabBoxModel box = Draw(level);
            ASSERT_EQ(box.level, level);
            std::array<int, 5> totals{};
            std::set<std::string> powerups;
            for (const LabSubBoxModel& part : box.subBoxes) {
                if (part.type == LabSubBoxType::Currentcy) {
                    // Slots 0 to 2 are the powerup levels 1 to 3, slot 3 is rubies, and any other
                    // currency counts as gems in slot 4.
                    totals[part.currencyType == CurrencyType::Ruby ? 3 : 4] +=
                        part.currencyQuantity.ToInt32();
                    continue;
                }
                ASSERT_GT(part.powerupQuantity, 0);
                // A powerup may fill only one part of a box; the insertion fails on a second.
                ASSERT_TRUE(powerups.insert(part.powerupConfigId).second);
                totals[Powerup(part.powerupConfigId).config()->level - 1] += part.powerupQuantity;
            }
            for (size_t i = 0; i < totals.size(); ++i) {
                seen[i].insert(totals[i]);
            }
        }
        for (size_t i = 0; i < seen.size(); ++i) {
            // The set is sorted, so its first and last elements are the smallest and largest
            // totals drawn.
            EXPECT_EQ(*seen[i].begin(), byLevel[level - 1][i].least) << "level " << level << ", total " << i;
            EXPECT_EQ(*seen[i].rbegin(), byLevel[level - 1][i].most) << "level " << level << ", total " << i;
        }
    }
}

TEST_F(LabBoxTest, OnlyUnlockedWorldsHaveTheirPowerupsDrawn) {
    Grants::Kinds(21);
    std::set<std::string> worlds;
    for (int draw = 0; draw < 100; ++draw) {
        for (const LabSubBoxModel& part : Draw(4).subBoxes) {
            if (part.type == LabSubBoxType::Powerup) {
                worlds.insert(Powerup(part.powerupConfigId).config()->effetcUserData);
            }
        }
    }
    // An exact match in sorted order: a locked world's powerup fails it, and so does an unlocked
    // world that never comes up in the 100 draws.
    EXPECT_THAT(worlds, testing::ElementsAre("", "world_desert", "world_greenbelt"));
}

TEST_F(LabBoxTest, BoxesKeepOutEveryPowerupOfALockedWorldEvenThoseWithoutARow) {
    const std::vector<std::string> excluded = User().GetLabBoxExcludePowerups();
    EXPECT_EQ(excluded.size(), 23);
    EXPECT_THAT(excluded, testing::Not(testing::Contains("lab_powerup_06")));
    EXPECT_THAT(excluded, testing::Not(testing::Contains("lab_powerup_56")));
    // The first three and the last fix the order of the list as well as its contents.
    EXPECT_THAT(std::vector(excluded.begin(), excluded.begin() + 3),
                testing::ElementsAre("lab_powerup_07", "lab_powerup_10", "lab_powerup_57"));
    EXPECT_EQ(excluded.back(), "lab_powerup_165");
}

TEST_F(LabBoxTest, OpeningPaysMarksWhatIsNewAndTellsTheCounters) {
    // The log exists before the player is prepared, so none of the setup below may send one of
    // these three types. Their order is checked too.
    const MessageLog sent{MessageType::Lab_PowerupLevelUp, MessageType::TutorialTask_Lab,
                          MessageType::Model_OpenLabBox};
    SetPossessed(CurrencyType::Ruby, 0);
    // One item in hand and 6 from the box make 7, which take it to level 3. Being held already, it
    // is not marked as new, unlike lab_powerup_16.
    Powerup("lab_powerup_01").currentQuantity = 1;
    LabBoxModel box{2,
                    {LabSubBoxModel::OfCurrency(CurrencyType::Ruby, 3),
                     LabSubBoxModel::OfPowerup("lab_powerup_01", 6),
                     LabSubBoxModel::OfPowerup("lab_powerup_16", 1)}};
    User().EarnLabBox(box);

    EXPECT_EQ(Possessed(CurrencyType::Ruby), 3);
    EXPECT_EQ(Powerup("lab_powerup_01").powerupLevel, 3);
    EXPECT_FALSE(Powerup("lab_powerup_01").showNew);
    EXPECT_TRUE(Powerup("lab_powerup_16").showNew);
    EXPECT_TRUE(Model().ShowBadge_LabPowerupTab);
    EXPECT_THAT(sent.Types(),
                testing::ElementsAre(MessageType::Lab_PowerupLevelUp, MessageType::TutorialTask_Lab,
                                     MessageType::Model_OpenLabBox));
    EXPECT_EQ(sent.Last().Get<int>("Level"), 2);
}

TEST_F(LabBoxTest, ItemsBeyondTheLastLevelBecomeCurrency) {
    SetPossessed(CurrencyType::Ruby, 0);
    SetPossessed(CurrencyType::Purplegem, 0);
    Powerup("lab_powerup_20").powerupLevel = 8;
    // One level short of its last, with far more items than the step needs: it must still rise to
    // 10, and the rest must be paid out instead of staying in hand.
    Powerup("lab_powerup_01").powerupLevel = 9;
    Powerup("lab_powerup_01").currentQuantity = 999;
    LabBoxModel box{
        3,
        {LabSubBoxModel::OfPowerup("lab_powerup_20", 2), LabSubBoxModel::OfPowerup("lab_powerup_01", 5),
         LabSubBoxModel::OfPowerup("lab_powerup_06", 9), LabSubBoxModel::OfPowerup("lab_powerup_16", 1)}};
    // The call rewrites the box as well as the player, so the box is kept in a variable and read
    // again below.
    User().EarnLabBox(box);

    EXPECT_EQ(Possessed(CurrencyType::Purplegem), 2);
    EXPECT_EQ(Possessed(CurrencyType::Ruby), 20);
    EXPECT_EQ(Powerup("lab_powerup_20").currentQuantity, 0);
    EXPECT_EQ(Powerup("lab_powerup_01").powerupLevel, 10);
    EXPECT_EQ(Powerup("lab_powerup_01").currentQuantity, 0);
    std::vector<std::string> shown;
    for (const LabSubBoxModel& part : box.subBoxes) {
        shown.push_back(part.type == LabSubBoxType::Powerup ? part.powerupConfigId
                                                            : ToString(part.currencyType));
    }
    // Powerups turned wholly into currency drop out of the box. lab_powerup_01 stays because it
    // still gained a level, and lab_powerup_16 is the ordinary case that is left alone.
    EXPECT_THAT(shown, testing::ElementsAre("lab_powerup_16", "Purplegem", "lab_powerup_01", "Ruby"));
}

} // namespace
} // namespace Tavrelo::Game
