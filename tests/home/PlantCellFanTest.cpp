/*
 * Builds small pages from markup, runs a layout or an icon on them and compares the resulting
 * positions, scales and colours with exact values. The fan tests call UpdateChildrenLayout, whose
 * flags say whether to animate and whether to show or fold, and then read the active children back
 * in order. Animated calls need time stepped before their end state can be read. The last test
 * drives the ring of a merge's result icon through a series of chances.
 */
#include "framework/ColorUtil.h"
#include "home/views/cell/DestinationPlantImageView.h"
#include "home/views/cell/PlantCellContentCurveLayoutGroup.h"
#include "support/PointerScript.h"

#include <gmock/gmock.h>

namespace Tavrelo::Game {
namespace {

using Side = EnumPositionSideType;

// A fan with this many children, of which those listed in `hidden` are inactive.
PlantCellContentCurveLayoutGroup& Fan(int children, std::set<int> hidden = {}) {
    // The component sits in the fan's own node, while the children are plain nodes named c0, c1
    // and so on, which lets tests fetch even a hidden one by name.
    std::string inside = "<PlantCellContentCurveLayoutGroup/>";
    for (int child = 0; child < children; ++child) {
        inside += fmt::format(R"(<node name="c{}" active="{}"/>)", child, !hidden.contains(child));
    }
    return BuildPage(fmt::format(R"(<node name="fan">{}</node>)", inside))
        .Child<PlantCellContentCurveLayoutGroup>("fan");
}

std::vector<Vec2> PositionsOf(const PlantCellContentCurveLayoutGroup& fan) {
    std::vector<Vec2> positions;
    for (const Node* child : fan.GetActiveChildren()) {
        positions.push_back(child->AnchoredPosition());
    }
    return positions;
}

TEST(PlantCellFan, EachCountAndSideHasItsFanAndOnlyActiveChildrenCount) {
    using testing::ElementsAre;
    struct Case {
        int children;
        std::set<int> hidden;
        Side side;
        std::vector<Vec2> placed;
    };
    // The number of active children picks the fan: three with c0 hidden are placed as two, at -107
    // and 107. The two side fans of three mirror each other, so (-263, -94) at one end answers to
    // (263, -94) at the other.
    const Case cases[] = {
        {1, {}, Side::RightSide, {{0, 157}}},
        {3, {0}, Side::LeftSide, {{-107, 157}, {107, 157}}},
        {3, {}, Side::MiddleSide, {{-188, 32}, {0, 157}, {188, 32}}},
        // The last column opens to its left, the first to its right.
        {3, {}, Side::RightSide, {{-263, -94}, {-209, 106}, {0, 162}}},
        {4, {3}, Side::LeftSide, {{0, 162}, {209, 106}, {263, -94}}},
    };
    for (const Case& fanCase : cases) {
        SCOPED_TRACE(testing::Message() << fanCase.children << " children, side " << int(fanCase.side));
        auto& fan = Fan(fanCase.children, fanCase.hidden);
        fan.UpdateChildrenLayout(false, true, fanCase.side);
        EXPECT_EQ(PositionsOf(fan), fanCase.placed);
        for (const Node* child : fan.GetActiveChildren()) {
            EXPECT_EQ(child->LocalScale().x, 1);
        }
    }
}

TEST(PlantCellFan, AnAnimatedFanEndsHigherAndFoldsIntoTheMiddle) {
    auto& fan = Fan(2);
    fan.UpdateChildrenLayout(true, true, Side::MiddleSide);
    // Long enough for the animation to finish. Shown with animation, the children come to rest 80
    // above the 157 that they get without it.
    StepSeconds(0.4f);
    EXPECT_EQ(PositionsOf(fan), (std::vector<Vec2>{{-107, 157 + 80}, {107, 157 + 80}}));

    fan.UpdateChildrenLayout(true, false, Side::MiddleSide);
    StepSeconds(0.4f);
    for (const Node* child : fan.GetActiveChildren()) {
        EXPECT_EQ(child->AnchoredPosition(), Vec2(0));
        EXPECT_EQ(child->LocalScale().x, 0);
    }
}

TEST(PlantCellFan, FoldingLeavesAHiddenChildWhereItStood) {
    auto& fan = Fan(3, {2});
    Node& hidden = fan.Child("c2");
    // An arbitrary place that no fan uses, so any move by the layout would show.
    hidden.SetAnchoredPosition({5, 6});
    fan.UpdateChildrenLayout(false, false, Side::MiddleSide);
    EXPECT_EQ(hidden.AnchoredPosition(), Vec2(5, 6));
    EXPECT_EQ(hidden.LocalScale().x, 1);
    EXPECT_EQ(fan.Child("c0").LocalScale().x, 0);
}

TEST(PlantCellFan, FourChildrenHaveNoFanAndStayWhereTheyAreShownOrFolded) {
    auto& fan = Fan(4);
    for (Node* child : fan.GetActiveChildren()) {
        child->SetAnchoredPosition({5, 6});
    }
    // The pairs are animate and present. Time is stepped for the unanimated calls as well, so that
    // a movement started by mistake would have run its course before the check.
    for (const auto& [animate, present] : {std::pair(false, true), {false, false}, {true, false}}) {
        fan.UpdateChildrenLayout(animate, present, Side::MiddleSide);
        StepSeconds(0.4f);
        EXPECT_THAT(PositionsOf(fan), testing::Each(Vec2(5, 6))) << animate << present;
        EXPECT_EQ(fan.Child("c0").LocalScale().x, 1) << animate << present;
    }
}

TEST(MergeResultIcon, TheRingTakesTheColourOfItsChanceAndNoneKeepsTheLast) {
    auto& icon = BuildPage(R"(<node name="icon"><DestinationPlantImageView/>
                                <node name="progress"><Image/></node></node>)")
                     .Child<DestinationPlantImageView>("icon");
    const Image& ring = icon.Child<Image>("progress");
    const Color red = ColorUtil::HexColor("#ee573a");
    const Color amber = ColorUtil::HexColor("#ffb92e");
    const Color green = ColorUtil::HexColor("#8dd342");
    // The order matters, since one icon goes through the whole list. Red lasts to 10, amber to 50,
    // and green starts at 51. The 0 follows 51 and so must stay green, though its fill drops to
    // nothing. Values out of range are clamped for the fill: -5 gives 0 and 150 gives 1.
    const std::pair<int, Color> chances[] = {{1, red},   {10, red}, {11, amber}, {50, amber}, {51, green},
                                             {0, green}, {10, red}, {-5, red},   {150, green}};
    for (const auto& [percent, colour] : chances) {
        icon.SetProgress(percent);
        EXPECT_EQ(ring.GetColor(), colour) << percent;
        EXPECT_EQ(ring.FillAmount(), std::clamp(percent, 0, 100) / 100.0f) << percent;
    }
}

} // namespace
} // namespace Tavrelo::Game
