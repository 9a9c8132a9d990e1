/*
 * Checks the small widgets one at a time: localized labels and their fonts, the kinds of button
 * with their clicks and sounds, bars, the slot grid and flip-book images. BuildWidget() makes a
 * page with one widget from markup, and the test then drives it through its setters or the
 * scripted pointer. Time passes only when a test steps it, so delays and fades can be checked part
 * of the way through. The language, the sound manager and the localization service are shared by
 * all widgets, so the tests set the language they need.
 */
#include "engine/audio/AudioSource.h"
#include "framework/AssetManager.h"
#include "framework/AudioManager.h"
#include "framework/LocalizationService.h"
#include "support/ExpectedError.h"
#include "support/MessageLog.h"
#include "support/PlayerTest.h"
#include "support/PointerScript.h"
#include "support/TestBundles.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"
#include "ui/widgets/BarButton.h"
#include "ui/widgets/ButtonCom.h"
#include "ui/widgets/ButtonComAnimation.h"
#include "ui/widgets/ButtonEventHandler.h"
#include "ui/widgets/FixedGridLayoutGroup.h"
#include "ui/widgets/GUILoadingBar.h"
#include "ui/widgets/LocalizedText.h"
#include "ui/widgets/LocalizedTextFont.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/SVGButton.h"
#include "ui/widgets/SVGImageAutoAspect.h"
#include "ui/widgets/SequenceImage.h"

#include <gmock/gmock.h>

namespace Tavrelo::Game {
namespace {

// The attributes go on the node itself and the inside becomes its components and children. T may
// be a base class, which lets one table test several kinds of button through Button.
template <typename T>
T& BuildWidget(std::string_view attributes, std::string_view inside) {
    return BuildPage(fmt::format(R"(<node name="widget" {}>{}</node>)", attributes, inside))
        .Child<T>("widget");
}

TEST(LocalizedText, FollowsTheLanguageAndShowsAMissingKeyAsItself) {
    const TempFolder folder;
    ASSERT_TRUE(Files::Write(folder / "English/ui.csv", "hello,Hello\n"));
    ASSERT_TRUE(Files::Write(folder / "Russian/ui.csv", "hello,Привет\n"));
    LocalizationService& service = LocalizationService::Instance();
    // Replaces the contents of the shared instance, so labels that ask Instance() read the files
    // of the temporary folder. This has to happen before the page is built, because its labels
    // look up their keys in it.
    service = LocalizationService(folder.GetPath());
    Node& page = BuildPage(R"(<node name="button" text="hello"><node name="caption"><Text/></node></node>
                              <node name="missing" text="no.such.key"/>)");
    EXPECT_EQ(page.Child<Text>("button/caption").GetText(), "Hello");

    // The label built in English must follow without being built again.
    service.SetLanguage(LanguageInfo::Russian);
    EXPECT_EQ(page.Child<Text>("button/caption").GetText(), "Привет");
    // A key found in neither file is shown as it stands, which makes a forgotten entry visible on
    // the page.
    EXPECT_EQ(page.Child<Text>("missing").GetText(), "no.such.key");
}

TEST(LocalizedTextFont, ChoosesFontAndSizesByLanguage) {
    // The fonts are compared by address, so the member is a reference to the shared font and not a
    // copy.
    struct Case {
        const char* fields;
        LanguageInfo language;
        const Font& font;
        std::tuple<int, int, bool> minMaxAndBestFit;
    };
    const Font& english = LocalizedTextFont::EnglishFont();
    const Font& chinese = LocalizedTextFont::ChineseFont();
    // The label starts with size 40, minimum 20 and best fit off. Russian lowers the top to 28,
    // while Korean and Japanese keep 40 and lower the bottom to 14. Chinese does not go below 28.
    // Digits keep the label's own values in any case, and a held size without best fit gets a
    // minimum as large as its size.
    for (const Case& test :
         {Case{"", LanguageInfo::Russian, english, {14, 28, true}},
          Case{"", LanguageInfo::Korean, chinese, {14, 40, true}},
          Case{"", LanguageInfo::Chinese_Hans, chinese, {28, 40, true}},
          Case{"", LanguageInfo::Chinese_Hant, chinese, {28, 40, true}},
          Case{R"(IsDigitText="true")", LanguageInfo::Chinese_Hans, english, {20, 40, false}},
          Case{R"(specialHandleLanguage="ja EnglishFont")", LanguageInfo::Japanese, english, {14, 40, true}},
          Case{R"(IsNoNeedsOverrideBestFit="true" holdBestFitSize="true")",
               LanguageInfo::Japanese,
               LocalizedTextFont::JapaneseFont(),
               {40, 40, false}}}) {
        // Every case starts from English, so the switch below is a real change of language and the
        // label has to adapt to it.
        LocalizationService::Instance().SetLanguage(LanguageInfo::English);
        const Text& label = BuildWidget<Text>(
            "", fmt::format(R"(<Text size="40" minSize="20" bestFit="false"/><LocalizedTextFont {}/>)",
                            test.fields));
        LocalizationService::Instance().SetLanguage(test.language);
        EXPECT_EQ(&label.GetFont(), &test.font) << test.language.Name << test.fields;
        EXPECT_EQ(std::tuple(label.MinSize(), label.MaxSize(), label.BestFit()), test.minMaxAndBestFit)
            << test.language.Name << test.fields;
    }
}

TEST(LocalizedTextFont, AHeldRangeKeepsItsTopAndStopsChineseAndJapaneseShrinking) {
    LocalizationService::Instance().SetLanguage(LanguageInfo::English);
    Text& label = BuildWidget<Text>("", R"(<Text size="40" minSize="20" bestFit="true"/>
        <LocalizedTextFont IsNoNeedsOverrideBestFit="true" holdBestFitSize="true"/>)");
    // Sets the top of the range apart from the font size of 40, so the test can tell which of the
    // two the widget keeps.
    label.SetMaxSize(36);
    // The languages follow one another on the same label. Japanese is back at 40 after the 28 of
    // Russian, so sizes are worked out from the original and not from the last result. Raising the
    // minimum to the maximum of 36 is what stops the shrinking.
    for (const auto& [language, sizeMinAndMax] :
         {std::pair{LanguageInfo::Russian, std::tuple(28, 20, 36)},
          std::pair{LanguageInfo::Japanese, std::tuple(40, 36, 36)},
          std::pair{LanguageInfo::Chinese_Hant, std::tuple(40, 36, 36)}}) {
        LocalizationService::Instance().SetLanguage(language);
        EXPECT_EQ(std::tuple(label.FontSize(), label.MinSize(), label.MaxSize()), sizeMinAndMax)
            << language.Name;
        EXPECT_TRUE(label.BestFit());
    }
}

TEST(ButtonCom, ClicksOnceAsItsKindAllows) {
    struct Case {
        const char* component;
        int clicksOnTap;
        int clicksOnReleaseElsewhere;
    };
    // A drag handle clicks even when it is not interactable and even if the pointer is let go
    // elsewhere. The other kinds need a release on the button itself.
    for (const Case& test : {Case{"<ButtonCom/>", 1, 0}, Case{R"(<ButtonCom interactable="false"/>)", 0, 0},
                             Case{R"(<ButtonCom isDragHandleButton="true" interactable="false"/>)", 1, 1},
                             Case{"<ButtonComAnimation/>", 1, 0}, Case{"<ButtonComSetingCell/>", 1, 0}}) {
        Button& button = BuildWidget<Button>(R"(raycast="true")", test.component);
        int clicks = 0;
        button.onClick.Add(&button, [&clicks] { ++clicks; });
        Tap(button.GetNode());
        // Some kinds click after a delay, so the count is read when a second has passed.
        StepSeconds(1);
        // Reads the counter and sets it back to 0 in one step, ready for the release elsewhere.
        EXPECT_EQ(std::exchange(clicks, 0), test.clicksOnTap) << test.component;

        Pointer::Press(Screen::CentreOf(button.GetNode()));
        Pointer::Release({0, 0});
        StepSeconds(1);
        EXPECT_EQ(clicks, test.clicksOnReleaseElsewhere) << test.component;
    }
}

// The click sound needs a player, who chose its volume.
class ButtonSound : public PlayerTest {
protected:
    // Whether the last sound started is the click, after another that marks the start.
    static bool Clicked(const std::function<void()>& pointer) {
        // Without this marker the click of an earlier case could still be the last sound, and a
        // silent button would seem to have clicked.
        AudioManager::Instance().PlayAudio(AudioType::LevelUp);
        StepFrames();
        pointer();
        StepSeconds(1);
        return AudioManager::Instance().SoundSources().back()->Clip().stem() == "ClickedButton";
    }
};

TEST_F(ButtonSound, SoundsAsEachKindHearsThePointer) {
    // The sounds come from this bundle, and without it no case could succeed, so the test stops
    // here.
    ASSERT_TRUE(AssetManager::LoadAssetBundleFromStreamingAssetsWithName("audio"));
    struct Case {
        const char* component;
        bool soundsOnTap;
        bool soundsOnDragOff;
    };
    for (const Case& test :
         {Case{"<ButtonCom/>", true, false}, Case{R"(<ButtonCom interactable="false"/>)", true, false},
          Case{R"(<ButtonCom isDragHandleButton="true"/>)", true, true},
          Case{"<ButtonComSetingCell/>", true, false}, Case{"<ButtonComTab/>", true, false}}) {
        Button& button = BuildWidget<Button>(R"(raycast="true" size="200")", test.component);
        int clicks = 0;
        button.onClick.Add(&button, [&clicks] { ++clicks; });
        EXPECT_EQ(Clicked([&button] { Tap(button.GetNode()); }), test.soundsOnTap) << test.component;
        EXPECT_EQ(Clicked([&button] {
                      // The button is 200 wide, so a move of 600 ends well outside it.
                      DragBy(Screen::CentreOf(button.GetNode()), {600, 0}, 4);
                      LiftPointer();
                  }),
                  test.soundsOnDragOff)
            << test.component;
        if (test.soundsOnDragOff) {
            // One click from the tap and one from the drag that ended outside.
            EXPECT_EQ(clicks, 2) << test.component;
        }
    }
    auto& tab = BuildWidget<ButtonComTab>("", "<ButtonComTab/>");
    int clicks = 0;
    tab.onClick.Add(&tab, [&clicks] { ++clicks; });
    // Calls the tab directly, without the pointer: the click is delivered and the marker remains
    // the last sound.
    EXPECT_FALSE(Clicked([&tab] { tab.OnPointerClickWithoutSounds(); }));
    EXPECT_EQ(clicks, 1);
}

TEST(ButtonComAnimation, SquashesAndBouncesBack) {
    const Node& node = BuildWidget<Button>(R"(raycast="true")", "<ButtonComAnimation/>").GetNode();
    Pointer::Press(Screen::CentreOf(node));
    StepSeconds(0.3f);
    // The button stays squashed to 0.85 for as long as the pointer holds it.
    EXPECT_FLOAT_EQ(node.LocalScale().x, 0.85f);
    LiftPointer();
    StepSeconds(0.1f);
    // On release it first swings past its size to 1.15 and is back at 1 after a quarter of a
    // second in all.
    EXPECT_NEAR(node.LocalScale().x, 1.15f, 0.01f);
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1);
}

TEST(ButtonEventHandler, ClicksAfterItsDelayEvenIfHidden) {
    auto& handler = BuildWidget<ButtonEventHandler>(R"(raycast="true")", "<ButtonEventHandler/>");
    int clicks = 0;
    handler.onClicked.Add(&handler, [&clicks] { ++clicks; });
    Tap(handler.GetNode());
    // Hiding the node must not cancel the pending click, which arrives between 0.4 and 0.6 seconds
    // after the tap. A handler can thus run while its button is no longer shown.
    handler.GetNode().SetActive(false);
    StepSeconds(0.4f);
    EXPECT_EQ(clicks, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(clicks, 1);
}

TEST(BarButton, SendsItsTagOnlyWhileItIsShown) {
    auto& button =
        BuildWidget<BottomBarButton>(R"(use="kit/bar_button" tag="LabBarButton")", "<BottomBarButton/>");
    // Counts from here on, so it has to exist before the first tap.
    const MessageLog opened(MessageType::OpenUI);
    // In order: the badge itself, its text node, the text, and the check mark. An empty text still
    // leaves the badge and its text node active.
    const auto badge = [&button] {
        return std::tuple(button.BadgeTransform().ActiveSelf(), button.BadgeText().GetNode().ActiveSelf(),
                          button.BadgeText().GetText(), button.BadgeCheckTransform().ActiveSelf());
    };
    button.UpdateBadge(BadgeType::StringType, "");
    EXPECT_EQ(badge(), std::tuple(true, true, "", false));
    button.UpdateBadge(BadgeType::CheckImageType);
    EXPECT_EQ(badge(), std::tuple(true, false, "", true));
    button.UpdateBadge(BadgeType::StringType, true, "3");
    Tap(button.GetNode());
    ASSERT_EQ(opened.Count(), 1);
    EXPECT_EQ(opened.Last().Get<std::string>("tag"), "LabBarButton");

    // A button whose icon is hidden sends no message, so the count stays at 1.
    button.ShowIcon(false);
    button.UpdateBadge(BadgeType::None);
    Tap(button.GetNode());
    EXPECT_EQ(opened.Count(), 1);
    // The type None leaves the badge as it was, with the 3 still showing.
    EXPECT_TRUE(button.BadgeText().GetNode().ActiveInScene());
    LocalizationService::Instance().SetLanguage(LanguageInfo::Japanese);
    button.UpdateBadge(BadgeType::StringType, false, "new");
    // With false as the second argument the new text is not taken over and the 3 stays, while the
    // font is that of the new language.
    EXPECT_EQ(button.BadgeText().GetText(), "3");
    EXPECT_EQ(&button.BadgeText().GetFont(), &LocalizedTextFont::JapaneseFont());

    Tap(BuildWidget<TopBarButton>(R"(use="kit/bar_button")",
                                  R"(<ButtonCom interactable="false"/><TopBarButton/>)")
            .GetNode());
    // A ButtonCom beside it that is not interactable does not keep the top bar button from sending
    // its message.
    EXPECT_EQ(opened.Count(), 2);
}

TEST(ProgressBar, CropsAShortFillerAndStretchesALongOne) {
    auto& bar = BuildWidget<ProgressBar>(R"(use="kit/progress" size="600 40")", "<ProgressBar_TwoPhase/>");
    const Image& filler = bar.FillerImage();
    bar.SetProgress(1.7f);
    // Progress above 1 counts as 1, so the filler is as wide as the bar.
    EXPECT_EQ(filler.GetNode().Width(), 600);
    bar.SetProgress(0.5f);
    // The filler must follow the new width without another SetProgress: half of 800 is 400.
    bar.GetNode().SetWidth(800);
    EXPECT_EQ(filler.Type(), ImageType::Sliced);
    EXPECT_EQ(filler.GetNode().Width(), 400);

    bar.SetProgress(0.01f);
    // At 1 percent the filler would be 8 wide, too short to be sliced. It is cropped instead: the
    // visible part, width times fill amount, is the 8.
    EXPECT_EQ(filler.Type(), ImageType::Filled);
    EXPECT_EQ(filler.GetNode().Width() * filler.FillAmount(), 8);

    bar.GetNode().SetActive(false);
    // Set on an inactive bar, the new progress does not reach the filler, which keeps the old
    // amount.
    bar.SetProgress(1);
    EXPECT_EQ(filler.FillAmount(), 0.01f);
}

TEST(FixedGridLayoutGroup, PlacesAndNumbersItsSlots) {
    auto& grid =
        BuildWidget<FixedGridLayoutGroup>(R"(size="1000" pivot="top-left")", "<FixedGridLayoutGroup/>");
    // The slots are copies of this template, so it must be set before Reload().
    grid.PrefabCellSlot = Template::Parse("<node/>");
    grid.Reload();
    const Ref<Node> sixth = grid.GetChild(5);
    EXPECT_EQ(sixth->Name(), "PlantCellSlot_06");
    EXPECT_EQ(sixth->Size(), Vec2(250, 225));
    // Index 5 is column 1 of row 1 with four columns. The position is the centre of the slot: 250
    // + 125 across and 225 + 112.5 down, negative because y grows upwards.
    EXPECT_EQ(sixth->LocalPosition(), Vec2(375, -337.5f));
    EXPECT_EQ(FixedGridLayoutGroup::GetSlotViewOriginalIndex(grid.GetChild(15)), 15);
    // A node that is not a slot gives 0, the same answer as the first slot, so the result alone
    // does not tell the two apart.
    EXPECT_EQ(FixedGridLayoutGroup::GetSlotViewOriginalIndex(&grid.GetNode()), 0);

    // Moves the slot out of order, as bringing it to the front would. UpdateSlotsSiblingIndex()
    // puts it back at index 5.
    sixth->SetAsLastSibling();
    grid.UpdateSlotsSiblingIndex();
    grid.SetColumns(4);
    EXPECT_EQ(sixth->SiblingIndex(), 5);
    // Four columns again changed nothing, but two columns make new slots. The old ones are
    // destroyed, so the reference becomes empty, and four rows of two remain.
    grid.SetColumns(2);
    EXPECT_FALSE(sixth);
    EXPECT_EQ(grid.GetNode().ChildCount(), 8);

    grid.SetColumns(4);
    grid.SetPadding({10, 10, 20, 0});
    grid.SetSpacing({5, 5});
    // The width is (1000 - 10 - 10 - 3 * 5) / 4 = 241.25, brought to the whole number 241, and the
    // height is 217.
    EXPECT_EQ(grid.CellSize(), Vec2(241, 217));
    // Index 6 is column 2 of row 1: 10 + 2 * 246 + 120.5 across and 20 + 222 + 108.5 down. Padding
    // is thus given as left, right, top, bottom.
    EXPECT_EQ(grid.GetChild(6)->LocalPosition(), Vec2(622.5f, -350.5f));
}

TEST(AlphaChannelSplitableImage, WithItsOwnMaterialShowsOnlyItsOwnTexture) {
    auto& image = BuildWidget<AlphaChannelSplitableImage>("", "<AlphaChannelSplitableImage/>");
    const Sprite own = Sprite::Load("kit/disc");
    image.SetIsCloneFromSplitDefaultMaterial(true);
    image.SetTextureRGB(own.GetTexture());
    // Accepted because the texture set just before is the sprite's own. A sprite from another
    // picture does not match it, and the image then shows none rather than keeping the old one.
    image.SetSpriteRGB(own);
    EXPECT_EQ(image.GetSprite(), own);
    image.SetSpriteRGB(Sprite::Load("kit/ring"));
    EXPECT_FALSE(image.GetSprite());
}

TEST(SVGWidgets, ATextButtonPadsItsLabelAndGetsAButtonOnFirstUse) {
    auto& button = BuildWidget<SVGTextButton>("", R"(<SVGTextButton/>
        <node name="plate" size="300 100"><SVGBackgroundableText padding="10 20 30 40"/>
            <node name="bg"><VectorImage/></node><node name="text" stretch="both" label="Go"/></node>)");
    // The padding takes 10 + 30 from the width of 300 and 20 + 40 from the height of 100.
    EXPECT_EQ(button.BackgroundableText().TextRectTransform().Size(), Vec2(260, 40));
    int clicks = 0;
    button.OnClick().Add(&button, [&clicks] { ++clicks; });
    Tap(button.GetNode());
    EXPECT_EQ(clicks, 1);

    EXPECT_EQ(SVGImageAutoAspect::SuffixFor({1080, 1920}), "16v9");
    EXPECT_EQ(SVGImageAutoAspect::SuffixFor({1536, 2048}), "4v3");
    // The ratio 0.643 lies between 0.5625 and 0.75 and is nearer to the first, so it gets the
    // narrower picture.
    EXPECT_EQ(SVGImageAutoAspect::SuffixFor({900, 1400}), "16v9");
}

TEST(MultiTargetGraphicButton, TintsAllItsGraphicsAndNoOther) {
    auto& button = BuildWidget<MultiTargetGraphicButton>(R"(sprite="kit/disc")", R"(
        <MultiTargetGraphicButton targetGraphics="icon,caption"/>
        <node name="icon" sprite="kit/ring"/><node name="caption" label="Go"/>)");
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    button.SetDisabledColor(grey);
    button.SetInteractable(false);
    StepSeconds(1);
    EXPECT_EQ(button.GetNode().Child<Graphic>("icon").Tint(), grey);
    EXPECT_EQ(button.GetNode().Child<Graphic>("caption").Tint(), grey);
    // The button's own disc is not among its targets and keeps its white tint.
    EXPECT_EQ(button.GetNode().Require<Graphic>().Tint(), Color::White());

    button.GetNode().SetActive(false);
    button.SetInteractable(true);
    // While the button is hidden its graphics keep the old tint. The new state is applied after it
    // is shown again.
    EXPECT_EQ(button.GetNode().Child<Graphic>("icon").Tint(), grey);
    button.GetNode().SetActive(true);
    StepSeconds(1);
    EXPECT_EQ(button.GetNode().Child<Graphic>("caption").Tint(), Color::White());

    // Has to be in place before the call that reports the error. The refused transition must not
    // disturb the tint, and since no time is stepped the icon must already be grey here.
    const ExpectedError refused("supports only the colour tint");
    button.SetInteractable(false);
    button.SetTransition(ButtonTransition::None);
    EXPECT_EQ(button.GetNode().Child<Graphic>("icon").Tint(), grey);

    auto& bare = BuildWidget<MultiTargetGraphicButton>(
        "", R"(<MultiTargetGraphicButton targetGraphics="icon"/><node name="icon" sprite="kit/ring"/>)");
    bare.SetDisabledColor(grey);
    bare.SetInteractable(false);
    StepSeconds(1);
    // This button has no graphic of its own, and then the listed ones are not tinted either.
    EXPECT_EQ(bare.GetNode().Child<Graphic>("icon").Tint(), Color::White());
}

TEST(ThreePhaseBars, ShowBothValuesOnFillersOrMasks) {
    auto& fillers = BuildWidget<ProgressBar_ThreePhase>(R"(size="600 40")", R"(<ProgressBar_ThreePhase/>
        <node name="filler_back" sprite="kit/disc"/><node name="filler_front" sprite="kit/disc"/>)");
    fillers.SetProgress(0.5f, 1.4f);
    EXPECT_EQ(fillers.Child("filler_front").Width(), 300);
    // The second value, 1.4, is limited to 1, so the back filler is as wide as the bar.
    EXPECT_EQ(fillers.Child("filler_back").Width(), 600);

    auto& masks = BuildWidget<ThreePhaseProgressBar>(
        R"(size="600 40")", R"(<ThreePhaseProgressBar/><node name="next_mask"/><node name="current_mask"/>)");
    masks.SetProgress(0.75f, 0.25f);
    // Here a value out of range is not limited. The whole call is ignored, including the 0.5 that
    // would be valid, and the widths remain at 0.75 and 0.25 of 600.
    masks.SetProgress(0.5f, 1.2f);
    EXPECT_EQ(masks.Child("next_mask").Width(), 450);
    EXPECT_EQ(masks.Child("current_mask").Width(), 150);
}

TEST(GUILoadingBar, GoesRoundOnceInFourSeconds) {
    const auto& bar = BuildWidget<GUILoadingBar>("", "<GUILoadingBar/>");
    StepSeconds(5);
    // Five seconds are one and a quarter rounds, and the progress starts again from 0 after each.
    EXPECT_NEAR(bar.loadBarProgress, 0.25f, 0.01f);
}

class FlipBooks : public testing::Test {
protected:
    // A picture is known by its width.
    FlipBooks() {
        for (const int width : {1, 2, 3}) {
            m_bundles.AddSprite("Resources/long", fmt::format("p{}", width), width, 1);
        }
        m_bundles.AddSprite("Resources/short", "only", 9, 1);
    }

    // In the order of showing, without repeats.
    static std::vector<float> PicturesShown(const Image& image, int frames) {
        std::vector<float> widths;
        for (int frame = 0; frame < frames; ++frame) {
            StepFrames();
            // A picture is noted when its width differs from the last one noted, so the frames for
            // which it stays on screen count once. Frames before the first sprite are skipped.
            if (image.GetSprite() && (widths.empty() || widths.back() != image.NativeSize().x)) {
                widths.push_back(image.NativeSize().x);
            }
        }
        return widths;
    }

    TestBundles m_bundles;
};

TEST_F(FlipBooks, NamedPicturesTakeTurnsEveryThirdFrame) {
    auto& book = BuildWidget<SequenceImage>("", "<Image/><SequenceImage/>");
    book.ImageNames = {"long/p3"};
    // A single name is not enough to start: the image stays without a sprite.
    EXPECT_THAT(PicturesShown(book.Sibling<Image>(), 6), testing::IsEmpty());
    book.ImageNames = {"long/p3", "long/p1"};
    // Nine frames at three for each picture make three pictures, the last being the first name
    // again.
    EXPECT_THAT(PicturesShown(book.Sibling<Image>(), 9), testing::ElementsAre(3, 1, 3));
}

TEST_F(FlipBooks, AFolderLoopsAndMayBeExchangedForAShorterOne) {
    auto& book = BuildWidget<ImageSequenceTextureArray>(
        "", R"(<Image/><ImageSequenceTextureArray SequenceFolder="long"/>)");
    EXPECT_THAT(PicturesShown(book.Sibling<Image>(), 14), testing::ElementsAre(1, 2, 3, 1, 2, 3));
    book.SetSequenceFolder("short");
    // The book has just shown its third picture, and the new folder has one. The position must not
    // be carried over, or it would point past the end.
    EXPECT_THAT(PicturesShown(book.Sibling<Image>(), 6), testing::ElementsAre(9));
}

} // namespace
} // namespace Tavrelo::Game
