/*
 * Exercises the small framework helpers one by one: singletons made on demand, screen geometry,
 * pointer forwarding, enum names, collections, encryption and scene editing. The node tests build
 * real trees, mostly parsed from inline templates, and read the result back from the tree. Scene
 * and Screen are global state, so a test that expects particular aspects or pixel figures sets the
 * screen size itself.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "framework/EnumExtension.h"
#include "framework/EnumTagType.h"
#include "framework/EnumerableExtension.h"
#include "framework/EventManager.h"
#include "framework/FastList.h"
#include "framework/ForwardPointerEvent.h"
#include "framework/MonoSingleton.h"
#include "framework/SceneUtil.h"
#include "framework/ScreenUtil.h"
#include "framework/StringComparerIgnoreCase.h"
#include "framework/StringEncrypt.h"

#include <gmock/gmock.h>

namespace Tavrelo::Framework {

class Weather : public MonoSingleton<Weather> {
public:
    int inits = 0;

protected:
    // Goes through Instance() instead of this, so the instance must already be registered when
    // Init runs.
    void Init() override { ++Instance().inits; }
};

namespace {

TEST(MonoSingleton, IsCreatedOrFoundOnFirstUseAndInitialisedOnce) {
    // Must stay ahead of the first Instance() call, which creates the object.
    EXPECT_FALSE(Weather::HasInstance());
    EXPECT_EQ(Weather::Instance().GetNode().Name(), "_Instance of Tavrelo.Framework.Weather");
    EXPECT_EQ(Weather::Instance().inits, 1);
    EXPECT_EQ(EventManager::Instance().GetNode().Name(), "_Instance of Tavrelo.Framework.EventManager");

    // Clearing the scene takes the singleton with it. A component placed by hand is then adopted
    // by Instance() instead of a second one being made, and Init has still run once for it.
    Scene::Clear();
    EXPECT_FALSE(Weather::HasInstance());
    const Weather& placed = Node::Create("sky").Add<Weather>();
    EXPECT_EQ(&Weather::Instance(), &placed);
    EXPECT_EQ(placed.inits, 1);
}

TEST(ScreenUtil, ChoosesTheClosestAspect) {
    using enum ScreenUtil::SupportedScreenAspect;
    // Width over height is 0.75 for the first size and 0.67 for the second, exact matches. The
    // third gives 0.46, which no listed aspect equals; 9:16, at 0.56, is the nearest.
    for (const auto& [size, aspect] :
         {std::pair{Vec2(1536, 2048), Aspect_4v3}, std::pair{Vec2(640, 960), Aspect_3v2},
          std::pair{Vec2(1080, 2340), Aspect_16v9}}) {
        Screen::SetSize(size);
        EXPECT_EQ(ScreenUtil::AspectMostSuitableThatSupported(), aspect);
    }
}

TEST(CanvasUtility, GivesARectangleInPixels) {
    // At half the reference size the canvas scales by one half, so position 100, 200 becomes 50,
    // 100 and size 400 by 600 becomes 200 by 300.
    Screen::SetSize(Screen::REFERENCE_SIZE / 2.0f);
    const Node& page = Template::Parse(R"(<node><Canvas/>
        <node name="card" anchor="bottom-left" pivot="0 0" at="100 200" size="400 600"/></node>)")
                           .Instantiate();
    const Rect pixels = CanvasUtility::GetScreenRect(page.Child("card"));
    EXPECT_LT(Distance(pixels.Min(), {50, 100}), 0.01f);
    EXPECT_LT(Distance(pixels.Size(), {200, 300}), 0.01f);
    // Rectangles are x, y, width, height. The first has no width yet still counts: x runs from -2
    // to 0 and y from 0 to 10.
    EXPECT_EQ(RectUtility::Union({0, 0, 0, 5}, {-2, 1, 1, 9}), (Rect{-2, 0, 2, 10}));
}

TEST(ForwardPointerEvent, ReachesOnlyTheFirstHandlerBeneath) {
    // Later siblings lie on top. Forwarding from root leaves out "above", passes over "deaf",
    // which has no click handler, and stops at "beneath", so "deepest" hears nothing.
    Node& page = Template::Parse(R"(<node><Canvas/>
        <node name="deepest"><Image/><Button/></node> <node name="beneath"><Image/><Button/></node>
        <node name="deaf"><Image/></node>
        <node name="root"><Image/><Button/></node> <node name="above"><Image/><Button/></node></node>)")
                     .Instantiate();
    std::vector<std::string> clicked;
    for (Button* button : page.GetAllInChildren<Button>()) {
        // The button is captured by value because the loop variable is gone by the time the click
        // arrives.
        button->onClick.Add(button, [&, button] { clicked.push_back(button->GetNode().Name()); });
    }
    ForwardPointerEvent(page.Child("root"), {Screen::Size() / 2.0f}).To(&PointerClickHandler::OnPointerClick);
    EXPECT_THAT(clicked, testing::ElementsAre("beneath"));
}

TEST(EnumExtension, IgnoresCaseUnlessAskedWhetherAnExactNameIsDefined) {
    EXPECT_EQ(EnumExtension::ToEnum<EnumTagType>("adbarbutton"), EnumTagType::ADBarButton);
    EXPECT_EQ(EnumExtension::ToEnum("", EnumTagType::Home), EnumTagType::Home);
    // Without a fallback argument an unknown name throws.
    EXPECT_THROW(EnumExtension::ToEnum<EnumTagType>("Shed"), std::invalid_argument);
    EXPECT_TRUE(EnumExtension::IsDefined<EnumTagType>("grid", true));
    EXPECT_FALSE(EnumExtension::IsDefined<EnumTagType>("grid", false));
}

TEST(Collections, PickAndLookUpTheirElements) {
    std::set<int> picked;
    // With an even choice, the chance that fifty draws miss one of three values is about 5 in a
    // billion.
    for (int draw = 0; draw < 50; ++draw) {
        picked.insert(EnumerableExtension::PickRandom(std::vector{4, 5, 6}));
    }
    EXPECT_THAT(picked, testing::ElementsAre(4, 5, 6));
    EXPECT_EQ(EnumerableExtension::PickRandom(std::vector<int>()), 0);

    FastList<std::string, int> list;
    list.Add("moss", 2);
    list.Add("fern", 1);
    // A refused duplicate must leave the list as it was, so index 0 still holds the 2 of "moss".
    EXPECT_THROW(list.Add("fern", 3), std::invalid_argument);
    EXPECT_EQ(list.At(0), 2);
    EXPECT_TRUE(list.Remove("moss"));
    // Indexes close up after a removal: "fern" moves from 1 to 0.
    EXPECT_EQ(list.At(0), list["fern"]);

    using Ignoring = StringComparerIgnoreCase;
    EXPECT_EQ((std::unordered_set<std::string, Ignoring, Ignoring>{"Мох", "мОХ", "Moss"}).size(), 2u);
}

TEST(StringEncrypt, MatchesTheStandardCipherAndDigest) {
    // The key is cut to its first eight characters, which is why the next line can decrypt with
    // those alone.
    EXPECT_EQ(StringEncrypt::EncryptDES("hello", "12345678 and more"), "uhbGoCVxJa8=");
    EXPECT_EQ(StringEncrypt::DecryptDES("uhbGoCVxJa8=", "12345678"), "hello");
    EXPECT_EQ(StringEncrypt::EncryptDES("hello", "short"), std::nullopt);
    // Four Base64 characters hold three bytes, less than one eight-byte DES block.
    EXPECT_EQ(StringEncrypt::DecryptDES("AAAA", "12345678"), std::nullopt);
    // The letter is one byte in iso-8859-1 and two in UTF-8, so the digest depends on converting
    // to the named encoding first.
    EXPECT_EQ(StringEncrypt::GetMD5_32("é", "iso-8859-1"), "3406877694691ddd1dfb0aca54681407");
    EXPECT_EQ(StringEncrypt::GetMd5_16("abc"), "3CD24FB0D6963F7D");
}

TEST(SceneUtil, AddsExchangesAndDestroysNodes) {
    Node& stage = Node::Create("stage");
    Ref<Node> actor = Util::AddChildFromPrefab(stage, Template::Parse("<node><ClipPlayer/></node>"), "actor");
    // The second round must replace the first character, not join it, which leaves a single child.
    for (const char* character :
         {"<node><ClipPlayer/><node name='bee'/></node>", "<node><ClipPlayer/><node name='fox'/></node>"}) {
        Util::ChangeSpinesAnimation(stage.Child<ClipPlayer>("actor"), Template::Parse(character));
    }
    ASSERT_EQ(actor->ChildCount(), 1);
    EXPECT_TRUE(actor->ChildAt(0).Child("fox").ActiveInScene());

    Util::SafeDestroy(actor);
    // The node is already gone here, so a repeated call has to be harmless.
    Util::SafeDestroy(actor);
    EXPECT_EQ(stage.ChildCount(), 0);
}

} // namespace
} // namespace Tavrelo::Framework
