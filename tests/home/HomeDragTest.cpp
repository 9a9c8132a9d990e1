/*
 * Drags, taps and presses plants on the home page and compares what the page shows with the
 * world's model. Play runs a script of whole gestures, while Pointer with Phone().Step keeps the
 * finger down, so that a test can look at the page in the middle of a drag. Slot names count from
 * 1, so PlantCellSlot_01 shows World().Plants[0]. Many tests close with ExpectGridShowsWorld,
 * since a drag takes a plant out of its cell and must leave grid and model agreeing however it
 * ends.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Screen.h"
#include "home/HomeScreenTest.h"
#include "home/rules/GroundRules.h"
#include "support/MessageLog.h"

namespace Tavrelo::Game {
namespace {

class HomeDragTest : public HomeScreenTest {
protected:
    // Holds the plant over the other slot.
    void Carry(int fromSlot, int toSlot) {
        // The number is padded to the two digits of the slots' names, so 1 becomes
        // PlantCellSlot_01. The finger is still down on return, and the caller has to release it.
        const Vec2 from = Phone().Reach(fmt::format("PlantCellSlot_{:02}", fromSlot));
        const Vec2 to = Phone().Reach(fmt::format("PlantCellSlot_{:02}", toSlot));
        Pointer::Press(from);
        Pointer::Move(to);
        Phone().Step(20);
    }

    // Leaves the withered alert open with the plant of slot 1 undecided over slot 2. The recipe's
    // first result is recorded as possessed beforehand, because the merge asks for confirmation
    // only when it would bring that result again.
    void DropOntoAMismatch() {
        EnterGarden(8);
        Play("plant 1 1\nplant 2 5");
        const auto recipe = GroundRules::RecipeFor(*World().Plants[0], *World().Plants[1]);
        World().AddPossessedPlantConfigId(recipe->destinations.at(0).plantConfigId, true);
        Play("drag PlantCellSlot_01 PlantCellSlot_02\nuntil AlertCanvas\nwait 500ms");
    }
};

TEST_F(HomeDragTest, HoveringShowsWhatTheDropWouldDo) {
    EnterGarden(42);
    Player().GetUserModel().HasSynthesisedBefore = true;
    Play("plant 1 1\nplant 2 2\nplant 3 1");
    const auto highlightOf = [this](const char* slot) {
        // A light at alpha 0 counts as none, whatever sprite it still holds.
        const Image& light = Phone().Require(slot).Child<Image>("slot");
        return light.Alpha() > 0 ? light.GetSprite().Name() : "none";
    };
    Carry(1, 2);
    EXPECT_EQ(highlightOf("PlantCellSlot_02"), "bg_ground_02.png");
    Play("expect DraggingItem/**/result_1/plant\nexpect DraggingItem/**/result_3/unknown");

    // Slot 3 holds kind 1, the same as the carried plant, so no merge is on offer: the ground
    // changes its picture, the results go, and the release sends the plant back to slot 1.
    Pointer::Move(Phone().Reach("PlantCellSlot_03"));
    EXPECT_EQ(highlightOf("PlantCellSlot_02"), "none");
    EXPECT_EQ(highlightOf("PlantCellSlot_03"), "bg_ground_01.png");
    Play("expect-no DraggingItem/**/result_1");

    Pointer::Release(Pointer::Position());
    Play("expect-plant 1 1 Young");
    ExpectGridShowsWorld();
}

// The plant keeps where it was taken hold of for one move only; from the next it hangs by its middle.
TEST_F(HomeDragTest, TheCarriedPlantComesUnderTheFingerAfterItsFirstMove) {
    EnterGarden(3);
    Play("plant 1 1\nwait 1s");
    const Node& holder = Home().Child("root/DraggingItem");
    // Takes hold away from the middle, so that hanging by the grip and hanging by the middle give
    // different positions.
    const Vec2 grip = Phone().Reach("PlantCellSlot_01") + Vec2(30, -20);
    Pointer::Press(grip);
    Pointer::Move(grip + Vec2(80, 0));
    Phone().Step(2);
    ASSERT_EQ(holder.ChildCount(), 1);
    for (const Vec2 way : {Vec2(200, -60), Vec2(320, -200)}) {
        Pointer::Move(grip + way);
        Phone().Step(2);
    }
    const Vec2 finger = Screen::ToWorld(Pointer::Position());
    EXPECT_NEAR(holder.WorldPosition().x, finger.x, 1e-3f);
    EXPECT_NEAR(holder.WorldPosition().y, finger.y, 1e-3f);
    Pointer::Release(Pointer::Position());
    ExpectGridShowsWorld();
}

TEST_F(HomeDragTest, ClosingTheWitheredAlertInAnyWayPutsThePlantBack) {
    DropOntoAMismatch();
    for (const char* close : {"back", "tap AlertCanvas/**/LeftButton", "close AlertCanvas"}) {
        Play(fmt::format("{}\nuntil-no AlertCanvas\nwait 500ms", close));
        EXPECT_EQ(World().GetPlantsCount(), 2) << close;
        ExpectGridShowsWorld();
        // Opens the alert again for the next way of closing it. After the last round it stays open
        // for the right button below, which goes through with the merge.
        Play("drag PlantCellSlot_01 PlantCellSlot_02\nuntil AlertCanvas\nwait 500ms");
    }
    Play("tap AlertCanvas/**/RightButton\nuntil-no AlertCanvas\nexpect-plant 1 none");
    EXPECT_EQ(CellIn(2)->CellStyle(), PlantCellStyle::Synthesising);
    ExpectGridShowsWorld();
}

TEST_F(HomeDragTest, ARefreshNeverDoublesAPlantThatIsInTheAir) {
    DropOntoAMismatch();
    // The dragged plant still belongs to slot 1 in the model while the alert waits, so a refresh
    // that simply drew the model would show it twice.
    Home().UpdateContents();
    ExpectGridShowsWorld();
    Play("tap AlertCanvas/**/RightButton\nuntil-no AlertCanvas\nexpect-plant 1 none\nplant 1 1");
    ExpectGridShowsWorld();

    // The same refresh with the finger still down, this time over the empty slot 3.
    Carry(1, 3);
    Home().UpdateContents();
    Pointer::Release(Pointer::Position());
    ExpectGridShowsWorld();
}

TEST_F(HomeDragTest, AMergingPlantCannotBeLiftedAndOneTapFoldsAnothersButtons) {
    // The second drag starts on the merging plant in slot 2 and must change nothing, so slot 3
    // stays empty.
    EnterGarden(3);
    Play(R"(plant 1 1
            plant 2 2
            plant 7 3
            drag PlantCellSlot_01 PlantCellSlot_02
            drag PlantCellSlot_02 PlantCellSlot_03
            expect-plant 3 none
            tap PlantCellSlot_07)");
    EXPECT_EQ(CellIn(7)->CellStyle(), PlantCellStyle::NormalTouchUpInside);
    // Slot 7 rests at index 6 among its siblings. With its buttons open it moves to 15, the last
    // of the sixteen slots, so that they are drawn over the neighbours; folding must bring it back
    // to 6.
    EXPECT_EQ(CellIn(7)->slotView()->GetNode().SiblingIndex(), 15);

    Play("tap PlantCellSlot_02");
    EXPECT_EQ(CellIn(2)->CellStyle(), PlantCellStyle::SynthesisingTouchUpInside);
    EXPECT_EQ(CellIn(7)->CellStyle(), PlantCellStyle::Normal);
    // A tap on another slot folds the open buttons, and the merging plant goes back to its merging
    // style, not to the normal one.
    Play("tap PlantCellSlot_16");
    EXPECT_EQ(CellIn(2)->CellStyle(), PlantCellStyle::Synthesising);
    EXPECT_EQ(CellIn(7)->slotView()->GetNode().SiblingIndex(), 6);
}

TEST_F(HomeDragTest, FoldingAMergingPlantsButtonsStartsItsEffectAgain) {
    EnterGarden(3);
    Play("plant 1 1\nplant 2 2\ndrag PlantCellSlot_01 PlantCellSlot_02\nwait 3s");
    const auto effect = [] { return std::string(CellIn(2)->Child<ClipPlayer>("Effect").CurrentClip()); };
    // After three seconds the opening clip is over and the effect has settled. Opening the buttons
    // leaves it running, and folding them plays the opening clip from the start.
    ASSERT_EQ(effect(), "whirling_compound");
    Play("tap PlantCellSlot_02");
    EXPECT_EQ(CellIn(2)->CellStyle(), PlantCellStyle::SynthesisingTouchUpInside);
    EXPECT_EQ(effect(), "whirling_compound");
    Play("tap PlantCellSlot_02");
    EXPECT_EQ(CellIn(2)->CellStyle(), PlantCellStyle::Synthesising);
    EXPECT_EQ(effect(), "appear_compound");
}

TEST_F(HomeDragTest, TheTopRowsButtonsOpenOverTheArrowsAndTheGenerators) {
    EnterGarden(30);
    for (int slot = 1; slot <= 4; ++slot) {
        // The slot fills both places in the script, so 3 gives "plant 3 9" and PlantCellSlot_03.
        // The single leading zero holds because the top row ends at 4.
        Play(fmt::format("plant {0} 9\ntap PlantCellSlot_0{0}\nwait 400ms", slot));
        for (const Node* button : CellIn(slot)->Child("ActionButtons").Children()) {
            if (button->ActiveSelf()) {
                // The topmost thing at the button's centre has to be the button itself; an arrow
                // or a generator lying over it would be hit instead.
                EXPECT_EQ(Pointer::HitAt(Screen::CentreOf(*button)), button) << slot;
            }
        }
    }
}

// A drag that begins on one of a plant's buttons carries the plant, and the button does not answer.
TEST_F(HomeDragTest, ADragFromAPlantsButtonCarriesThePlant) {
    EnterGarden(3);
    Play("plant 7 1\nwait 1s\ntap PlantCellSlot_07\nwait 500ms");
    const Vec2 info = Screen::CentreOf(CellIn(7)->Child("ActionButtons/PlantInfoButton"));
    Pointer::Press(info);
    Pointer::Move(Phone().Reach("PlantCellSlot_11"));
    Phone().Step(20);
    Pointer::Release(Pointer::Position());
    // The plant stands in the new slot and no page has opened, which shows that the release was
    // not also taken as a click on the button.
    Play("wait 600ms\nexpect-plant 11 1 Young\nexpect-no BookCanvas");
    ExpectGridShowsWorld();
}

// A press in the garden pulls in only the collect-all tip; the locked slot's tip waits to be pressed itself.
TEST_F(HomeDragTest, ThePressOfAPlantLeavesTheLockedSlotsTipOpen) {
    EnterGarden(5);
    Play("plant 1 1\nwait 1s\ntap PlantCellSlot_04\nuntil TipAlert\ntap PlantCellSlot_01\nwait 400ms");
    Play("expect TipAlert");
}

// The press surprises the plant; a drag that cannot lift it leaves it so, and only a tap makes it smile
// again.
TEST_F(HomeDragTest, APlantStaysSurprisedUntilItIsTapped) {
    EnterGarden(3);
    Play("plant 1 1\nplant 2 2\ndrag PlantCellSlot_01 PlantCellSlot_02\nwait 1s");
    const auto face = [] { return CellIn(2)->GetPlantModel()->EmotionType; };
    Pointer::Press(Phone().Reach("PlantCellSlot_02"));
    EXPECT_EQ(face(), EnumPlantEmotionType::Surprise);
    Pointer::Move(Phone().Reach("PlantCellSlot_16"));
    Phone().Step(20);
    Pointer::Release(Pointer::Position());
    // Two more frames give the release its chance to change the face before the check.
    Phone().Step(2);
    EXPECT_EQ(face(), EnumPlantEmotionType::Surprise);
    Play("tap PlantCellSlot_02");
    EXPECT_EQ(face(), EnumPlantEmotionType::Smile);
}

TEST_F(HomeDragTest, TheButtonsFanOutSlowlyThenFast) {
    EnterGarden(3);
    Play("plant 7 1\nwait 1s");
    const Vec2 plant = Phone().Reach("PlantCellSlot_07");
    Pointer::Press(plant);
    Pointer::Release(plant);
    const Node& info = CellIn(7)->Child("ActionButtons/PlantInfoButton");
    // Nine frames are a small part of the fan-out's time, yet growth at an even pace would already
    // have passed a tenth. The exact 1 later shows that the scale settles without a remainder.
    Phone().Step(9);
    EXPECT_LT(info.LocalScale().x, 0.1f);
    Play("wait 500ms");
    EXPECT_EQ(info.LocalScale().x, 1.0f);
}

TEST_F(HomeDragTest, ABubbleEarnedDuringALongPressShows) {
    EnterGarden(3);
    Play("plant 1 3\naway 10m\nuntil-home\nuntil PlantCellSlot_01/**/PlantCollectButton");
    Pointer::Press(Phone().Reach("PlantCellSlot_01"));
    // The press hides the button at first. The second command waits for it to return while the
    // finger is still down, and the release must not hide it again.
    Play("expect-no PlantCollectButton\nuntil PlantCollectButton");
    Pointer::Release(Pointer::Position());
    Play("expect PlantCollectButton");
}

TEST_F(HomeDragTest, TheFirstTutorialAllowsOnlyItsOwnMerge) {
    // Both drags are refused: the first is the right pair in the wrong direction, the second a
    // plain move to an empty slot.
    Play(R"(until-home
            until TutorialCanvas
            close TutorialCanvas
            plant 1 1
            plant 2 2
            drag PlantCellSlot_02 PlantCellSlot_01
            drag PlantCellSlot_01 PlantCellSlot_03
            expect-plant 3 none)");
    EXPECT_EQ(World().GetPlantsCount(), 2);

    // Counting starts after the refused drags, so the one message belongs to the allowed merge.
    const MessageLog ends(MessageType::View_Tutorial_OnDragTutorialEnd);
    Play("drag PlantCellSlot_01 PlantCellSlot_02\nexpect-plant 1 none");
    EXPECT_EQ(ends.Count(), 1);
    ExpectGridShowsWorld();
}

} // namespace
} // namespace Tavrelo::Game
