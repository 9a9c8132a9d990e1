/*
 * Drags, flicks and positions a vertical scroll area of 1000 with a content of 4000, which leaves
 * 3000 to scroll. The pointer script or a directly set velocity moves the content, stepped frames
 * carry the motion on, and Scrolled() reads where the content has come to. The attached scroll bar
 * is driven by the area and can drive it in turn.
 */
#include "engine/ui/Slider.h"
#include "support/PointerScript.h"
#include "ui/lists/CustomScrollRect.h"

#include <gtest/gtest.h>

namespace Tavrelo::Game {
namespace {

class Scrolling : public testing::Test {
protected:
    // Zero at the top and 3000 at the bottom; a negative value means that the content has been
    // pulled down past its start.
    float Scrolled() const { return m_scroll.Content()->AnchoredPosition().y; }

    Node& m_page = BuildPage(R"(<node name="view" size="1000" raycast="true">
        <CustomScrollRect content="content" horizontal="false" verticalScrollBar="../bar"/>
        <node name="content" anchor="top" pivot="top" size="1000 4000"/></node>
        <node name="bar" at="580 0"><Scrollbar/></node>)");
    CustomScrollRect& m_scroll = m_page.Child<CustomScrollRect>("view");
    const Vec2 m_middle = Screen::CentreOf(m_page);
};

TEST_F(Scrolling, AnEdgeGivesLikeRubberAndSpringsBack) {
    DragBy(m_middle, {0, -100});
    StepSeconds(0.5f);
    // The pointer is still down, so the content is held beyond the edge. A pull of 100 moves it by
    // little more than half.
    EXPECT_NEAR(Scrolled(), -52.13f, 0.01f);
    LiftPointer();
    StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.05f);
    EXPECT_EQ(m_scroll.velocity, Vec2(0));

    m_scroll.movementType = MovementType::Clamped;
    DragBy(m_middle, {0, -100});
    EXPECT_NEAR(Scrolled(), 0, 0.05f);
}

TEST_F(Scrolling, ASpringBackThatWouldOvershootStopsWhereItIsForAFrame) {
    StepFrames();
    // Sets up the overshoot: the content is 0.5 past the edge and rushes back at 1000 a second,
    // which covers that distance in half a millisecond, far less than a frame.
    m_scroll.Content()->SetAnchoredPosition({0, -0.5f});
    m_scroll.velocity = {0, 1000};
    StepFrames();
    EXPECT_EQ(m_scroll.velocity, Vec2(0));
    // In that frame the motion is dropped and the content stays put instead of shooting past the
    // edge. The spring then takes it home from rest.
    EXPECT_EQ(Scrolled(), -0.5f);
    StepSeconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.05f);
}

TEST_F(Scrolling, AFlickGlidesOnUntilItDiesOrIsCaught) {
    DragBy(m_middle, {0, 200}, 10);
    LiftPointer();
    StepSeconds(6);
    EXPECT_GT(Scrolled(), 600);
    // The velocity has to reach exactly 0, not merely become small, or the glide would go on.
    EXPECT_EQ(m_scroll.velocity, Vec2(0));

    // Dragging is disabled but a press still stops a glide, so neither the velocity of 900 nor the
    // drag of 200 moves the content.
    m_scroll.disableDrag = true;
    m_scroll.velocity = {0, 900};
    const float caughtAt = Scrolled();
    DragBy(m_middle, {0, 200}, 10);
    EXPECT_EQ(Scrolled(), caughtAt);
}

TEST_F(Scrolling, PositionsAndTheBarKeepInStep) {
    std::vector<float> reported;
    m_scroll.onValueChanged.Add(&m_page, [&](Vec2 position) { reported.push_back(position.y); });
    StepFrames(3);
    m_scroll.SetVerticalNormalizedPosition(0.25f);
    StepFrames(3);
    // Six frames passed but the position changed once, so there is one report. Idle frames report
    // nothing.
    EXPECT_EQ(reported, (std::vector{0.25f}));
    // The normalized position counts from the bottom, where 1 is the top: (1 - 0.25) * 3000.
    EXPECT_FLOAT_EQ(Scrolled(), 2250);
    m_scroll.velocity = {0, 40};
    // The change amounts to 0.003 units. It is too small to count as a move, so the running
    // velocity is left alone.
    m_scroll.SetVerticalNormalizedPosition(0.250001f);
    EXPECT_EQ(m_scroll.velocity.y, 40);
    m_scroll.velocity = {};

    Scrollbar& bar = m_page.Child<Scrollbar>("bar");
    EXPECT_FLOAT_EQ(bar.Value(), 0.25f);
    // The handle shows the visible share of the content, 1000 of 4000.
    EXPECT_FLOAT_EQ(bar.Size(), 0.25f);
    bar.SetValue(0);
    // Setting the bar moves the content to the bottom at once, with no frame in between.
    EXPECT_FLOAT_EQ(Scrolled(), 3000);
}

TEST_F(Scrolling, TheWheelDoesNothing) {
    Pointer::Wheel(m_middle, {0, -5});
    StepSeconds(1);
    EXPECT_EQ(Scrolled(), 0);
}

} // namespace
} // namespace Tavrelo::Game
