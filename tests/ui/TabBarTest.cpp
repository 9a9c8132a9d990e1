/*
 * Checks a bar of three tabs together with the controller that shows the panel of the chosen one.
 * The fixture builds tabs with a colour each and writes the index from onSelect into m_chosen, so
 * a test sees which choices were announced and how often. Taps go through the pointer, while
 * Select() and ClickTabForTutorial() choose a tab directly.
 */
#include "support/PointerScript.h"
#include "ui/tabs/TabBarViewController.h"

#include <gmock/gmock.h>

namespace Tavrelo::Game {
namespace {

using testing::ElementsAre;

class Tabs : public testing::Test {
protected:
    Tabs() {
        // Subscribed before the first frame, so a choice announced during start-up would show in
        // m_chosen as well.
        m_bar.onSelect.Add(&m_bar, [this](TabBar&, TabBarItem& item) { m_chosen.push_back(item.Index()); });
        StepFrames();
    }

    Color ColorOf(int index) const { return m_bar.Item(index).BgImage().GetColor(); }

    // The colours are given in tab order as red, green and blue. The panels are named after the
    // tabs, and the frame beside them belongs to none.
    TabBarViewController& m_tabs = BuildPage(R"(<node name="tabs" use="kit/tabs">
        <node name="TabBar/a" use="kit/tab" color="#ff0000"/><node name="TabBar/b" use="kit/tab" color="#00ff00"/>
        <node name="TabBar/c" use="kit/tab" color="#0000ff"/><node name="Contents/frame"/>
        <node name="Contents/content_a"/><node name="Contents/content_b"/><node name="Contents/content_c"/></node>)")
                                       .Child<TabBarViewController>("tabs");
    TabBar& m_bar = m_tabs.GetTabBar();
    std::vector<int> m_chosen;
};

TEST_F(Tabs, TheChosenTabTakesTheFirstColourAndShowsItsPanel) {
    Tap(m_bar.Item(2).GetNode());
    Tap(m_bar.Item(2).GetNode());
    // The second tap on the tab already chosen announces nothing.
    EXPECT_THAT(m_chosen, ElementsAre(2));
    // The colours belong to roles and not to tabs: the chosen tab takes the first one, red, and
    // the others share green and blue from left to right.
    EXPECT_THAT((std::array{ColorOf(0), ColorOf(1), ColorOf(2)}),
                ElementsAre(Color::FromRgb(0x00ff00), Color::FromRgb(0x0000ff), Color::FromRgb(0xff0000)));
    EXPECT_FALSE(m_tabs.Child("Contents/content_a").ActiveSelf());
    EXPECT_TRUE(m_tabs.Child("Contents/content_c").ActiveSelf());
    // Switching panels hides those of the other tabs and must leave the frame alone.
    EXPECT_TRUE(m_tabs.Child("Contents/frame").ActiveSelf());
}

TEST_F(Tabs, ATapCountsOnceAfterTheBarWasHiddenAndShown) {
    m_tabs.GetNode().SetActive(false);
    m_tabs.GetNode().SetActive(true);
    // Chooses tab 1. Together with the tap on tab 0 that makes two choices, and each may appear
    // once, even though the bar has been switched off and on in between.
    m_tabs.ClickTabForTutorial();
    Tap(m_bar.Item(0).GetNode());
    EXPECT_THAT(m_chosen, ElementsAre(1, 0));
}

TEST_F(Tabs, ABadgeIsMadeOnlyWhenFirstShown) {
    TabBarItem& tab = m_bar.Item(0);
    tab.SetBadgeShow(false);
    // Hiding a badge that was never shown does not create one, so callers have to expect null
    // here.
    EXPECT_EQ(tab.BadgeTransform(), nullptr);
    tab.SetBadgeShow(true, true);
    // The second argument moves the badge: with it the place is (-25, -75), without it (-4, 10),
    // as the last check shows.
    EXPECT_EQ(tab.BadgeTransform()->AnchoredPosition(), Vec2(-25, -75));
    EXPECT_EQ(tab.BadgeTransform()->Size(), Vec2(70, 70));
    tab.SetBadgeShow(false);
    // Once made, the badge is kept and merely switched off.
    EXPECT_FALSE(tab.BadgeTransform()->ActiveSelf());

    m_bar.Item(1).SetBadgeShow(true);
    EXPECT_EQ(m_bar.Item(1).BadgeTransform()->AnchoredPosition(), Vec2(-4, 10));
}

TEST_F(Tabs, ATabChosenTwiceIsRaisedTwice) {
    const int before = m_bar.Item(1).GetCanvas().SortingOrder();
    m_bar.Select(1);
    m_bar.Select(1);
    // Unlike a second tap, a second call of Select() runs again in full and lifts the tab by one
    // more layer. Code that compares sorting orders cannot count on a fixed value for the chosen
    // tab.
    EXPECT_EQ(m_bar.Item(1).GetCanvas().SortingOrder(), before + 2);
    EXPECT_THAT((std::array{m_bar.Item(0).TitleText().FontSize(), m_bar.Item(1).TitleText().FontSize()}),
                ElementsAre(52, 64));
}

} // namespace
} // namespace Tavrelo::Game
