/*
 * Builds small pages from markup and checks the sizes and positions that the layout groups give
 * their children. Layout is deferred: a change to a text or a child takes effect at Layout::Flush
 * or in the next frames, so the tests run one of these before they read a result. The expected
 * numbers follow from the sizes in the markup.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/PointerScript.h"

#include <gmock/gmock.h>

namespace Tavrelo {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::Pointwise;

std::vector<float> LeftEdges(const Node& group) {
    Layout::Flush();
    std::vector<float> edges;
    for (const Node* child : group.ChildSpan()) {
        edges.push_back(child->OffsetMin().x);
    }
    return edges;
}

TEST(Screen, TheWholeReferenceFitsEveryShapeOfWindow) {
    Node& page = BuildPage(R"(<node name="corner" anchor="top-right" size="0"/>)");
    // The smaller of the two ratios to 1242 by 2208 sets the scale, and the other side gains room.
    // At 768 by 1024 that is 1024 / 2208, about 0.464, so the canvas is 768 / 0.464 = 1656 wide.
    for (const auto& [window, canvas] : {std::pair{Vec2(540, 960), Vec2(1242, 2208)},
                                         {Vec2(540, 1170), Vec2(1242, 2691)},
                                         {Vec2(768, 1024), Vec2(1656, 2208)}}) {
        Screen::SetSize(window);
        EXPECT_LT(Distance(page.Size(), canvas), 0.01f);
        EXPECT_LT(Distance(Screen::CentreOf(page.Child("corner")), window), 0.01f);
    }
}

TEST(Layout, ARowPlacesItsChildren) {
    struct Case {
        const char* fields;
        std::vector<float> leftEdges;
    };
    // The row is 600 wide and its children 100 and 200. Centred with a gap of 20 they take 320, so
    // the first starts at (600 - 320) / 2 = 140. "Fill" makes both (600 - 20) / 2 = 290 wide.
    // "Spread" gives each a half of 300 and centres it there: 100, and 300 + 50 = 350.
    for (const Case& test :
         {Case{R"(spacing="20")", {140, 260}}, Case{R"(align="Left" padding="30 0 0 0")", {30, 130}},
          Case{R"(align="Right" padding="10")", {290, 390}},
          Case{R"(childWidth="Fill" spacing="20")", {0, 310}}, Case{R"(childWidth="Spread")", {100, 350}}}) {
        Node& page = BuildPage(fmt::format(R"(<node name="row" size="600 100"><HorizontalLayoutGroup {}/>
            <node name="a" size="100"/><node name="b" size="200"/></node>)",
                                           test.fields));
        EXPECT_THAT(LeftEdges(page.Child("row")), Pointwise(FloatEq(), test.leftEdges)) << test.fields;
    }
}

TEST(Layout, AGridCentresItsShortRowAndFollowsHiddenChildren) {
    Node& grid = BuildPage(R"(<node name="grid" size="250 0"><GridLayoutGroup spacing="10"/>
        <ContentSizeFitter height="true"/><node name="a"/><node name="b"/><node name="c"/></node>)")
                     .Child("grid");
    // Two cells of 100 and a gap of 10 take 210 of the 250, which leaves 20 at the left. The third
    // cell is alone in its row and centred: (250 - 100) / 2 = 75.
    EXPECT_THAT(LeftEdges(grid), ElementsAre(20, 130, 75));
    EXPECT_EQ(grid.Height(), 210);

    grid.Child("a").SetActive(false);
    StepFrames();
    // A hidden child gives up its cell, so the two that remain fit in one row.
    EXPECT_EQ(grid.Height(), 100);
}

TEST(Layout, NestedGroupsGrowWithTheirTextInOneFrame) {
    Node& column = BuildPage(R"(<node name="column" size="400 0">
        <VerticalLayoutGroup padding="10" childWidth="Fill" childHeight="Preferred"/><ContentSizeFitter height="true"/>
        <node name="body" label="Hi"/>
        <node name="price"><HorizontalLayoutGroup childWidth="Preferred"/>
            <node name="icon" size="80"/><node name="amount" label="5"><Text wrap="false"/></node></node></node>)")
                       .Child("column");
    StepFrames();
    const float oneLine = column.Height();

    Text& body = column.Child<Text>("body");
    body.SetText("A text that needs several lines in so narrow a column");
    column.Child<Text>("price/amount").SetText("123456789012345678");
    StepFrames();
    EXPECT_GT(column.Height(), oneLine + 100);
    // The column grew and the text was not shrunk to fit.
    EXPECT_EQ(body.FittedSize(), body.FontSize());
    EXPECT_EQ(column.Child("price/icon").Width(), 80);
    // The long number may not wrap and is held to what is left: 400 less 20 of padding and 80 for
    // the icon.
    EXPECT_NEAR(column.Child("price/amount").Width(), 300, 0.01f);
}

} // namespace
} // namespace Tavrelo
