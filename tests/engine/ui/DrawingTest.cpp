/*
 * Builds pages from markup, renders them into an offscreen window and checks the pixels read back.
 * The fixture puts a white page on the "Home" layer, and its Draw keeps the finished picture in
 * m_shot, which At and CountOf then examine, so a change to a node shows there only after another
 * Draw. Some tests draw from a FrameLoop callback instead, where it matters in which frame
 * something appears. Others look into the shared Painter, at its vertex list or its glyph atlas,
 * to see work that the pixels do not show.
 */
#include "engine/core/Statics.h"
#include "engine/gfx/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Text.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

namespace Tavrelo {
namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel WHITE{255, 255, 255, 255};

Sprite MakeSprite(int side, const std::function<Pixel(int x, int y)>& paint, SpriteBorder border = {}) {
    Bitmap pixels(side, side);
    // Counts through the pixels row by row; the sliced sprite below shows that row 0 is the top of
    // the picture.
    for (int i = 0; i < side * side; ++i) {
        pixels.At(i % side, i / side) = paint(i % side, i / side);
    }
    return Sprite({.texture = Texture::FromPixels(std::move(pixels)), .size = Vec2(side), .border = border});
}

// Draws at a third of the reference size, over white.
class Drawing : public testing::Test {
protected:
    // Member initialisers run before this body, so the window is already open when the page is
    // built.
    Drawing() { BuildPage(R"(<node name="paper" stretch="both" color="#ffffff"/>)", "Home"); }

    void Draw() {
        Screen::Draw(m_window->GetRenderer());
        m_shot = m_window->GetRenderer().ReadPixels();
    }

    // In canvas units from the middle.
    Pixel At(float x, float y) const {
        // Screen points count upwards from the bottom and bitmap rows downwards from the top,
        // hence the flip. At(150, 0) lies 50 pixels right of the middle: 207 + 50 = column 257.
        const Vec2 point = Screen::FromWorld(Vec2(x, y) / Screen::CANVAS_UNITS_PER_WORLD_UNIT);
        return m_shot.At(int(point.x), m_shot.Height() - 1 - int(point.y));
    }

    int CountOf(Pixel wanted) const { return CountOf(wanted, m_shot); }

    static int CountOf(Pixel wanted, const Bitmap& shot) {
        int count = 0;
        for (int i = 0; i < shot.Width() * shot.Height(); ++i) {
            count += shot.At(i % shot.Width(), i / shot.Width()) == wanted;
        }
        return count;
    }

    // The reference is 1242 by 2208 canvas units, so a pixel covers three units each way. Sample
    // points closer together than that may read the same pixel.
    std::unique_ptr<Window> m_window = Window::OpenOffscreen(414, 736);
    Bitmap m_shot;
};

// The sample points tell the layers apart: the green panel reaches 50 units from the middle, the
// red tab 200 and the blue node 400. Blue comes later in its page, so red at 150 shows that the
// tab's own canvas lifted it.
TEST_F(Drawing, AnInnerCanvasRisesOverItsPageButNotOverADialog) {
    Node& dialog = BuildPage(R"(<node name="panel" size="100" color="#00ff00"/>)", "Dialog");
    BuildPage(
        R"(<node name="tab" size="400" color="#ff0000"><Canvas overrideSorting="true" order="101"/></node>
                 <node name="later" size="800" color="#0000ff"/>)");
    Draw();
    EXPECT_EQ(At(0, 0), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(150, 0), RED);
    EXPECT_EQ(At(300, 0), BLUE);

    dialog.Require<Canvas>().SetEnabled(false);
    Draw();
    EXPECT_EQ(At(0, 0), RED);
}

TEST_F(Drawing, APageOpenedBetweenFramesIsFirstDrawnInTheFrameAfterNext) {
    std::vector<Pixel> drawn;
    Object owner;
    FrameLoop::Add(FramePhase::Draw, &owner, [&] {
        Draw();
        drawn.push_back(At(0, 0));
    });
    Node& page = BuildPage(R"(<node name="panel" size="100" color="#ff0000"/>)");
    page.Require<Canvas>().ShowFromNextFrame();
    // Called outside FrameLoop::Step, so the page shows although it is held back, and nothing is
    // added to the list of drawn pixels.
    Draw();
    EXPECT_EQ(At(0, 0), RED) << "a picture taken between frames";
    FrameLoop::Step();
    FrameLoop::Step();
    EXPECT_EQ(drawn, (std::vector<Pixel>{WHITE, RED}));
}

TEST_F(Drawing, APageHeldBackForAFrameShowsItsLabelsAsIfDrawnAtOnce) {
    constexpr const char* PAGE = R"(<node name="label" size="1100 700">
        <Text size="90" outline="6" outlineColor="#0000ff" color="#ff0000" text="Seedlings ready: 12 of 16"/></node>)";
    Node& atOnce = BuildPage(PAGE);
    Draw();
    // A copy, because the next Draw replaces m_shot.
    const Bitmap expected = m_shot;
    // Without enough red here, two empty pictures would pass the comparison at the end.
    EXPECT_GT(CountOf(RED), 500);
    atOnce.Destroy();
    FrameLoop::Step();
    // The same glyphs would otherwise still be in the atlas, and the second page would have
    // nothing to rasterise.
    Static<Painter>().Atlas().Clear();

    Object owner;
    FrameLoop::Add(FramePhase::Draw, &owner, [this] { Draw(); });
    Node& heldBack = BuildPage(PAGE);
    heldBack.Require<Canvas>().ShowFromNextFrame();
    FrameLoop::Step();
    EXPECT_EQ(CountOf(RED), 0);
    // Asks again for the label's glyphs: a count of 0 means that the hidden frame has already made
    // them, so the frame that shows the page need not.
    heldBack.Child<Text>("label").WantGlyphs(Static<Painter>());
    EXPECT_EQ(Static<Painter>().Atlas().RasteriseWanted(), 0)
        << "its glyphs were rasterised while it was hidden";
    FrameLoop::Step();
    int differing = 0;
    for (int i = 0; i < expected.Width() * expected.Height(); ++i) {
        differing += !(m_shot.At(i % expected.Width(), i / expected.Width()) ==
                       expected.At(i % expected.Width(), i / expected.Width()));
    }
    EXPECT_EQ(differing, 0);
}

// Compares how many vertices reach the draw list. The first count, with the backdrop whole, is the
// least; fading or moving the backdrop must bring back what lies beneath.
TEST_F(Drawing, WhatAnOpaqueBackdropCoversIsNotDrawnUntilItFadesOrMoves) {
    BuildPage(R"(<node name="garden" size="300" color="#ff0000"/>)", "Home");
    Node& page =
        BuildPage(R"(<node name="backdrop" stretch="both" color="#0000ff"><Image opaque="true"/></node>
                              <node name="card" size="100" color="#ffffff"/>)");
    const auto vertices = [this] {
        Draw();
        return Static<Painter>().List().Vertices().size();
    };
    const std::size_t covered = vertices();
    EXPECT_EQ(At(200, 0), BLUE);
    page.Child<Image>("backdrop").SetAlpha(0.5f);
    EXPECT_GT(vertices(), covered) << "a backdrop that lets the garden through";
    // 200 units out is beyond both the card and the garden, so half blue lies over white paper:
    // 255 * 0.5 gives about 128 of red.
    EXPECT_NEAR(At(200, 0).r, 128, 1);
    page.Child<Image>("backdrop").SetAlpha(1);
    // The canvas is 1242 units wide, so the move bares a strip 200 units wide at its left edge.
    // Alpha is back at 1 by now, which leaves the move as the sole reason to draw more.
    page.Child("backdrop").SetLocalPosition({200, 0});
    EXPECT_GT(vertices(), covered) << "a backdrop that leaves part of the screen";
}

TEST_F(Drawing, GroupsFadeAndMasksCut) {
    Node& page = BuildPage(R"(
        <node name="faded" at="0 600"><CanvasGroup alpha="0.5"/><node name="ink" color="#000000"/></node>
        <node name="box" at="0 -600" size="200"><RectMask/><node name="big" size="600" color="#0000ff"/></node>
        <node name="hole" size="300"><Image/><Mask showGraphic="false"/>
            <node name="big" size="600" color="#ff0000"/></node>)");
    // The mask's picture is blue on its left half and clear on its right. Red at -100 therefore
    // shows both that the child is cut to that half and that the mask's own picture stays hidden.
    page.Child<Image>("hole").SetSprite(MakeSprite(64, [](int x, int) { return x < 32 ? BLUE : Pixel{}; }));
    Draw();
    EXPECT_NEAR(At(0, 600).r, 128, 2);
    EXPECT_EQ(At(90, -600), BLUE);
    EXPECT_EQ(At(110, -600), WHITE);
    EXPECT_EQ(At(-100, 0), RED);
    EXPECT_EQ(At(100, 0), WHITE);
    EXPECT_EQ(At(-200, 0), WHITE);
}

TEST_F(Drawing, FillsGrowFromTheirOrigin) {
    struct Case {
        const char* fields;
        // Top right, bottom right, bottom left, top left.
        std::string_view quarters;
    };
    // Without an origin given, a horizontal fill starts at the left and a radial one at the top,
    // turning clockwise: 0.25 covers the top right quarter and 0.75 leaves out the top left. From
    // the bottom and anticlockwise, 0.25 covers the bottom right.
    for (const Case& test :
         {Case{R"(fill="Horizontal" fillAmount="0.5")", "..XX"},
          Case{R"(fill="Vertical" fillOrigin="Top" fillAmount="0.5")", "X..X"},
          Case{R"(fill="Radial" fillAmount="0.25")", "X..."},
          Case{R"(fill="Radial" fillAmount="0.75")", "XXX."},
          Case{R"(fill="Radial" fillOrigin="Bottom" clockwise="false" fillAmount="0.25")", ".X.."},
          Case{R"(fill="Radial" fillAmount="0")", "...."}}) {
        Node& page = BuildPage(
            fmt::format(R"(<node name="n" size="400"><Image color="#ff0000" {}/></node>)", test.fields));
        Draw();
        std::string seen;
        // The fills end on the axes through the middle, so points 100 units off both axes stay
        // clear of blended edges.
        for (const Vec2 point : {Vec2(100, 100), Vec2(100, -100), Vec2(-100, -100), Vec2(-100, 100)}) {
            seen += At(point.x, point.y) == RED ? 'X' : '.';
        }
        EXPECT_EQ(seen, test.quarters) << test.fields;
        // A page left standing would show through the next case, above all the last one, which
        // expects no red.
        page.Destroy();
    }
}

TEST_F(Drawing, ASlicedSpriteKeepsItsBorderTheRightWayUp) {
    Image& image = BuildPage(R"(<node name="n" size="1000"><Image/></node>)").Child<Image>("n");
    // The top 40 rows keep their size, so red ends 30 units below the edge, at 470, between the
    // two points tested. Were the 10 taken for the top border, the rows below it would be
    // stretched and red would reach far past 455.
    image.SetSprite(MakeSprite(120, [](int, int y) { return y < 30 ? RED : BLUE; }, {40, 10, 40, 40}));
    Draw();
    EXPECT_EQ(At(0, 485), RED);
    EXPECT_EQ(At(0, 455), BLUE);
}

TEST_F(Drawing, ReducedPicturesNeitherShimmerNorGrowDarkEdges) {
    Node& page = BuildPage(R"(<node name="stripes" size="240" at="0 400"><Image/></node>
                              <node name="dot" size="200" at="1 -400"><Image/></node>)");
    // 240 columns shrink to 80 pixels. Picking one column would give 0 or 255 and averaging three
    // would give 85 or 170, so a grey within 8 of 128 needs a wider average.
    page.Child<Image>("stripes").SetSprite(MakeSprite(240, [](int x, int) {
        return x % 2 ? WHITE : Pixel{0, 0, 0, 255};
    }));
    // The clear half is black with alpha 0. Over white paper the whole picture must look white; a
    // darker pixel where the halves meet would mean that the hidden black had been blended in.
    page.Child<Image>("dot").SetSprite(MakeSprite(15, [](int x, int) { return x < 7 ? WHITE : Pixel{}; }));
    Draw();
    for (float x = -90; x < 90; x += 3) {
        EXPECT_NEAR(At(x, 400).r, 128, 8) << x;
        EXPECT_GE(At(x, -400).r, 254) << x;
    }
}

// A page that opens brings its pictures all at once, and they are unpacked side by side.
TEST_F(Drawing, PicturesNewInOneFrameEachShowTheirOwnPixels) {
    constexpr int COUNT = 12;
    std::string nodes;
    for (int i = 0; i < COUNT; ++i) {
        nodes += fmt::format(R"(<node name="tile{}" size="60" at="{} {}"><Image/></node>)", i,
                             i % 4 * 80 - 120, i / 4 * 80 - 80);
    }
    Node& page = BuildPage(nodes);
    // With i up to 11 the red goes to 220 and the green down to 35, so both fit a byte and no two
    // tiles share a colour.
    const auto shade = [](int i) { return Pixel{std::uint8_t(i * 20), std::uint8_t(255 - i * 20), 77, 255}; };
    for (int i = 0; i < COUNT; ++i) {
        // The sides go through 8, 16 and 32, so pictures of different sizes are new in the same
        // frame. Capturing i by reference is fine, as MakeSprite has done its painting before it
        // returns.
        page.Child<Image>(fmt::format("tile{}", i)).SetSprite(MakeSprite(8 << (i % 3), [&](int, int) {
            return shade(i);
        }));
    }
    // The second frame draws the same sprites again, when their pictures are no longer new.
    for (int frame = 0; frame < 2; ++frame) {
        Draw();
        for (int i = 0; i < COUNT; ++i) {
            EXPECT_EQ(At(float(i % 4 * 80 - 120), float(i / 4 * 80 - 80)), shade(i))
                << i << " in frame " << frame;
        }
    }
}

TEST_F(Drawing, AHeldButtonLooksPressedWithoutMovingItsNode) {
    Node& button = BuildPage(R"(<node name="b" size="400" color="#ff0000"><Button/></node>)").Child("b");
    Draw();
    Pointer::Press(Screen::CentreOf(button));
    StepSeconds(0.2f);
    Draw();
    // Two signs of a press: the middle is darker, and 195, just inside the resting edge at 200,
    // shows paper because the picture has shrunk. The node's scale stays 1.
    EXPECT_LT(At(0, 0).r, 240);
    EXPECT_EQ(At(195, 0), WHITE);
    EXPECT_EQ(button.LocalScale(), Vec2(1));

    LiftPointer();
    StepSeconds(0.2f);
    Draw();
    EXPECT_EQ(At(195, 0), RED);
}

TEST_F(Drawing, LabelsKeepTheirColoursWhenTheAtlasFillsUp) {
    Node& page = BuildPage(R"(<node name="big" size="1200 1000" at="0 500"><Text color="#000000"/></node>
        <node name="label" size="900 300" at="0 -700">
            <Text size="200" outline="20" outlineColor="#0000ff" text="O&lt;color=#ff0000>K&lt;/color>"/></node>)");
    Draw();
    const int letters = CountOf(RED);
    const int outline = CountOf(BLUE);
    // Counts take in pixels of exactly this colour and leave out blended edges. The lower bounds
    // make sure that there is something to compare after the atlas has filled.
    EXPECT_GT(letters, 200);
    EXPECT_GT(outline, letters);

    Text& big = page.Child<Text>("big");
    big.SetText("W");
    // 120 sizes of one large letter, each drawn so that its glyph goes through the atlas.
    // Screen::Draw is called directly, as these pictures need no reading back.
    for (int size = 600; size < 720; ++size) {
        big.SetFontSize(size);
        Screen::Draw(m_window->GetRenderer());
    }
    page.Child<Text>("label").SetAlignment(Alignment::Center);
    Draw();
    EXPECT_EQ(CountOf(RED), letters);
    EXPECT_EQ(CountOf(BLUE), outline);
    // The large letter must be there too, and not give way to the label.
    EXPECT_GT(CountOf({0, 0, 0, 255}), 1000);
}

} // namespace
} // namespace Tavrelo
