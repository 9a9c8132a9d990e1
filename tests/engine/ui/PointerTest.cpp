/*
 * Plays pointer and keyboard input against small pages and checks which node answers. A press goes
 * to the topmost node under it and from there up through its parents until one handles it; clicks
 * and drags may thus end at different nodes of the same branch. DragBy leaves the finger down, so
 * a test that wants the end of a drag must lift it.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "support/PointerScript.h"

#include <gmock/gmock.h>

namespace Tavrelo {
namespace {

using testing::ElementsAre;

// Half of 1242 by 2208: the window has the size of the reference here, so one pixel is one canvas
// unit.
constexpr Vec2 MIDDLE{621, 1104};

struct DragLog : Component, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { events += "begin "; }
    void OnDrag(const PointerEvent&) override { events += "drag "; }
    void OnEndDrag(const PointerEvent&) override { events += "end "; }

    std::string events;
};

class Touching : public testing::Test {
protected:
    Touching() {
        m_button.onClick.Add(&m_page, [this] { ++m_clicks; });
    }

    // The button is 1000 wide in a list of 800 that cuts its content, so 100 units at either side
    // of it are out of sight.
    Node& m_page = BuildPage(R"(<node name="list" size="800" raycast="true"><CanvasGroup/><RectMask/>
        <node name="button" size="1000 200" color="#ffffff"><Button/><node name="icon" color="#ffffff"/></node></node>)");
    // Declared after m_page, since members are initialised in this order and the button is looked
    // up in the page.
    Button& m_button = m_page.Child<Button>("list/button");
    int m_clicks = 0;
};

TEST_F(Touching, AClickBubblesFromTheIconAndNeedsBothEndsOnTheButton) {
    EXPECT_THAT(Pointer::HitsAt(MIDDLE),
                ElementsAre(&m_page.Child("list/button/icon"), &m_button.GetNode(), &m_page.Child("list")));
    Pointer::Press(MIDDLE);
    // 200 to the side is still on the button, which reaches 500; 200 upwards, below, is past its
    // half height of 100.
    Pointer::Release(MIDDLE + Vec2(200, 0));
    EXPECT_EQ(m_clicks, 1);

    Pointer::Press(MIDDLE);
    Pointer::Release(MIDDLE + Vec2(0, 200));
    Pointer::Press(MIDDLE);
    Pointer::Cancel();
    // The press was cancelled, so this release completes nothing.
    Pointer::Release(MIDDLE);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Touching, ADragOfTheListCancelsTheClickButATremorDoesNot) {
    const DragLog& list = m_page.Child("list").Add<DragLog>();
    Pointer::Press(MIDDLE);
    Pointer::Release(MIDDLE + Vec2(5, 5));
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(list.events, "");

    DragBy(MIDDLE, {60, 0});
    LiftPointer();
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(list.events, "begin drag drag end ");
}

TEST_F(Touching, WhatIsCutOffLockedOrCoveredTakesNoClick) {
    // 450 is within the button's 500 but beyond the list's 400, where the mask cuts it off.
    TapAt(MIDDLE + Vec2(450, 0));

    CanvasGroup& group = m_page.Child<CanvasGroup>("list");
    group.SetInteractable(false);
    TapAt(MIDDLE);
    group.SetInteractable(true);

    // Fully transparent, and yet it covers the button until its group stops blocking.
    Node& dialog =
        BuildPage(R"(<node name="dim" stretch="both" color="#00000000"><CanvasGroup/></node>)", "Dialog");
    TapAt(MIDDLE);
    EXPECT_EQ(m_clicks, 0);

    dialog.Child<CanvasGroup>("dim").SetBlocksRaycasts(false);
    TapAt(MIDDLE);
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Touching, APageMayGoInItsOwnClickOrUnderTheFinger) {
    // The page goes while its own button is still calling its handlers. The counting handler was
    // added first and has run by then.
    m_button.onClick.Add(&m_page, [this] { m_page.Destroy(); });
    TapAt(MIDDLE);
    StepFrames();
    EXPECT_EQ(m_clicks, 1);

    Node& other = BuildPage(R"(<node name="button" color="#ffffff"><Button/></node>)");
    other.Add<DragLog>();
    DragBy(MIDDLE, {10, 0});
    // The drag is still on: the release that follows must cope with a target that no longer
    // exists.
    other.Destroy();
    StepFrames();
    Pointer::Release(MIDDLE);
    EXPECT_EQ(Pointer::HitAt(MIDDLE), nullptr);
}

TEST(Slider, FollowsThePointerWithinItsRange) {
    Node& node = BuildPage(R"(<node name="s" size="400 60" raycast="true">
        <Slider fill="fill" max="10" wholeNumbers="true"/><node name="fill" stretch="both"/></node>)")
                     .Child("s");
    std::vector<float> values;
    node.Require<Slider>().onValueChanged.Add(&node, [&](float value) { values.push_back(value); });

    // The slider starts at -200, so -85 is 115 / 400 of the way: 2.875 of 10, rounded to 3, and
    // the fill is 3 / 10 of 400 = 120 wide. The release far to the right is held at 10.
    Pointer::Press(MIDDLE + Vec2(-85, 0));
    EXPECT_FLOAT_EQ(node.Child("fill").Width(), 120);
    Pointer::Release(MIDDLE + Vec2(900, 0));
    EXPECT_THAT(values, ElementsAre(3, 10));
}

TEST(Slider, OneThatOnlyShowsProgressLetsItsListBeDragged) {
    Node& page = BuildPage(R"(<node name="s" raycast="true"><Slider interactable="false"/></node>)");
    const DragLog& list = page.Add<DragLog>();
    DragBy(MIDDLE, {10, 0});
    EXPECT_EQ(list.events, "begin drag drag ");
}

TEST(InputField, TakesWholeCharactersWhileItHasTheFocus) {
    Node& node = BuildPage(R"(<node name="f" size="600 100" raycast="true"><InputField characterLimit="4"/>
        <node name="Placeholder" label="Name"/><node name="Text" label=""/></node>)")
                     .Child("f");
    InputField& field = node.Require<InputField>();
    std::vector<std::string> finished;
    field.onEndEdit.Add(&node, [&](const std::string& text) { finished.push_back(text); });

    Keyboard::Type("unheard");
    Tap(node);
    // The newline is dropped. The backspace takes the letter e together with its combining accent,
    // which leaves two characters, so of "abc" two more fit within the limit of 4.
    Keyboard::Type("я\n花e\u0301");
    Keyboard::Backspace();
    Keyboard::Type("abc");
    StepFrames();
    EXPECT_FALSE(field.Placeholder()->Enabled());

    TapAt({10, 10});
    // The tap in the corner took the focus and ended the edit, so this key changes nothing.
    Keyboard::Backspace();
    EXPECT_THAT(finished, ElementsAre("я花ab"));
    EXPECT_EQ(field.Label().GetText(), "я花ab");
}

} // namespace
} // namespace Tavrelo
