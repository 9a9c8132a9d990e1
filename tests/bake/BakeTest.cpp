/*
 * Bakes small source trees written into a temporary folder and compares what comes out with what
 * the sources ask for. A test writes its sources, calls Run, then reads pictures, indexes, tables
 * or pages back from the output folder, or looks at the errors in the result. Sources, output and
 * cache share one folder for the length of a test, so a second Run sees what the first one left
 * behind. Some tests build on that to check what is rendered again, removed or reported after a
 * change.
 */
#include "bake/Bake.h"
#include "bake/art/Picture.h"
#include "support/TempFolder.h"

#include <cairo.h>
#include <nlohmann/json.hpp>

namespace Tavrelo::Bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Pixels are compared as whole 32-bit values with alpha in the top byte, so 0xffff0000 is opaque
// red and 0 is fully transparent.
constexpr uint32_t CLEAR = 0;
constexpr uint32_t RED = 0xffff0000;
constexpr uint32_t BLUE = 0xff0000ff;
constexpr uint32_t BLACK = 0xff000000;

class BakeTest : public testing::Test {
protected:
    // The tile spans -4 to 4 on both axes, so it is centred on the origin and exactly fills a
    // sprite of size 8.
    BakeTest() {
        Art("library/parts", R"(<colour id="red" value="#f00"/><colour id="blue" value="#00f"/>
            <colour id="ink" value="#000"/><rect id="tile" x="-4" y="-4" width="8" height="8" fill="red"/>)");
    }

    void Source(const Path& name, const std::string& text) {
        Bake::WriteFile(m_folder / "assets" / name, text);
    }
    void Art(const std::string& name, const std::string& elements) {
        Source("art/" + name + ".svg", "<svg>" + elements + "</svg>");
    }
    // Another output name keeps the same assets and cache, which lets a test fill an empty output
    // from a cache that is already warm. Baked looks into "out" alone.
    BakeResult Run(const std::string& output = "out") {
        return BakeAssets({m_folder / "assets", m_folder / output, m_folder / "cache"});
    }
    Path Baked(const std::string& file) const { return m_folder / "out/AssetBundles/Android" / file; }

    // Indexing by width alone works because cairo does not pad rows of 32-bit pixels. The
    // coordinates are pixels and must lie inside the picture.
    uint32_t PixelOf(const std::string& file, int x, int y) const {
        const Picture picture = Picture::Load(Baked(file));
        const auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(picture.Surface()));
        return pixels[y * picture.Width() + x];
    }

    TempFolder m_folder;
};

TEST_F(BakeTest, ShorthandsDrawWhatTheySay) {
    struct Case {
        const char* drawing;
        int x;
        int y;
        uint32_t colour;
    };
    // Coordinates count from the middle of the sprite. A mirror at 2 takes the tile from -10 to
    // 14, so it covers 10 to 18 and reaches 16, which a mirror at 0 would not. Three steps of 90
    // degrees put tiles above, right of and below the middle and leave the left clear. Nested
    // swaps chain from the inside out, red to blue to black, while the pairs of one swap apply at
    // once, so red ends as blue and is not turned back.
    const Case cases[] = {
        {R"(<use href="#tile" at="-10 0, 10 10"/>)", 10, 10, RED},
        {R"(<use href="#tile" at="-10 0, 10 10"/>)", 0, 0, CLEAR},
        {R"(<use href="#tile" at="-10 0" mirror="2"/>)", 16, 0, RED},
        {R"svg(<use href="#tile" at="0 -12" repeat="3" step="rotate(90)"/>)svg", 0, 12, RED},
        {R"svg(<use href="#tile" at="0 -12" repeat="3" step="rotate(90)"/>)svg", -12, 0, CLEAR},
        {R"(<g swap="blue=ink"><use href="#tile" swap="red=blue"/></g>)", 0, 0, BLACK},
        {R"(<use href="#tile" swap="red=blue blue=red"/>)", 0, 0, BLUE},
        {R"(<circle r="9" fill="red+100"/>)", 0, 0, 0xffffffff},
        {R"(<circle r="9" fill="red"><rect width="19" height="19" fill="blue"/></circle>)", 3, 3, BLUE},
        {R"(<circle r="9" fill="red"><rect width="19" height="19" fill="blue"/></circle>)", 12, 12, CLEAR},
        {R"(<g rim="4"><use href="#tile" at="-4 0, 4 0"/></g>)", 10, 0, BLACK},
        {R"(<g rim="4"><use href="#tile" at="-4 0, 4 0"/></g>)", -2, 0, RED},
    };
    // In the last four cases a child is cut to its circle: (12, 12) is about 17 from the middle,
    // outside the radius of 9, though the rect reaches that far. A rim goes round the group as a
    // whole: if each tile had its own, the right one's rim would cover x from -4 to 0 and blacken
    // -2.
    for (const Case& test : cases) {
        // The same file is rewritten in each round, so the bake also has to notice that a source
        // has changed.
        Art("ui/one", fmt::format(R"(<sprite id="one" size="40">{}</sprite>)", test.drawing));
        ASSERT_THAT(Run().errors, IsEmpty());
        EXPECT_EQ(PixelOf("ui/one.png", 20 + test.x, 20 + test.y), test.colour) << test.drawing;
    }
}

TEST_F(BakeTest, AVariantKeepsTheMeasuresOfItsSpriteAndRegionsShareItsFile) {
    Art("ui/a", R"(<sprite id="panel" size="8" border="1 2" density="2"><use href="#tile"/></sprite>)");
    Art("worlds/sea/b", R"(<sprite id="wet" from="ui/panel" swap="red=blue" size="16">
                           <region id="corner" rect="1 2 3 4"/></sprite>)");
    ASSERT_THAT(Run().errors, IsEmpty());

    const auto sprites = nlohmann::json::parse(Bake::ReadFile(Baked("worlds/sea/index.json")))["sprites"];
    // The index gives size and border in units but the rect of a region in pixels: at density 2,
    // "1 2 3 4" becomes 2, 4, 6, 8.
    EXPECT_EQ(sprites["wet.png"]["size"], nlohmann::json({16, 16}));
    EXPECT_EQ(sprites["wet.png"]["border"], nlohmann::json({1, 2, 1, 2}));
    EXPECT_EQ(sprites["corner.png"]["file"], "wet.png");
    EXPECT_EQ(sprites["corner.png"]["rect"], nlohmann::json({2, 4, 6, 8}));
    // 16 units at density 2 make 32 pixels, so this is the last corner. Blue there shows that the
    // drawing grew with the variant's size and that the swap took effect.
    EXPECT_EQ(PixelOf("worlds/sea/wet.png", 31, 31), BLUE);
}

TEST_F(BakeTest, OnlyWhatChangedIsRenderedAndWhatIsGoneIsRemoved) {
    constexpr size_t FILES_OF_A_PICTURE = 2;
    Art("ui/a", R"(<sprite id="shared" size="8"><use href="#tile"/></sprite>
                   <sprite id="own" size="8"><circle r="3" fill="blue"/></sprite>)");
    Art("old/b", R"(<sprite id="gone" size="4"/>)");
    EXPECT_EQ(Run().rendered, 3 * FILES_OF_A_PICTURE);
    // The output is new but the cache is not, so nothing has to be rendered.
    EXPECT_EQ(Run("another checkout").rendered, 0u);

    // The tile is used by the shared sprite alone, so one picture is rendered again. Blue keeps
    // its value because the other sprite is filled with it; a new value would count as a change
    // there too.
    Art("library/parts", R"(<colour id="blue" value="#00f"/><circle id="tile" r="9" fill="blue"/>)");
    std::filesystem::remove(m_folder / "assets/art/old/b.svg");
    EXPECT_EQ(Run().rendered, FILES_OF_A_PICTURE);
    EXPECT_EQ(PixelOf("ui/shared.png", 4, 4), BLUE);
    EXPECT_FALSE(std::filesystem::exists(Baked("old")));
}

TEST_F(BakeTest, ABadSourceIsNamedWithItsLine) {
    // Each text has its fault on the second line, which the expected "file:2" relies on.
    const std::array<const char*, 3> cases[] = {
        {"art/ui/x.svg", "<svg>\n<sprite id='x' size='8'></svg>", "mismatch"},
        {"art/ui/x.svg", "<svg>\n<sprite id='x'/></svg>", "needs a size"},
        {"art/ui/x.svg", "<svg>\n<sprite id='x' from='x'/></svg>", "starts as itself"},
        {"art/ui/x.svg", "<svg><sprite id='x' size='8'>\n<use href='#x'/></sprite></svg>", "uses itself"},
        {"art/ui/x.svg", "<svg><sprite id='x' size='8'>\n<use href='#lost'/></sprite></svg>", "lost"},
        {"art/ui/x.svg", "<svg><sprite id='x' size='8'>\n<rect fill='puce'/></sprite></svg>", "puce"},
        {"templates/ui/X.xml", "<node>\n<node use='ui/Lost'/></node>", "template ui/Lost"},
        {"templates/ui/X.xml", "<node sprite='ui/dot'>\n<Button disabledSprite='ui/lost'/></node>",
         "ui/lost"},
        {"templates/ui/X.xml", "<node text='hello'>\n<node text='lost.key'/></node>", "lost.key"},
        {"templates/ui/X.xml", "<node>\n<ClipPlayer clips='ui/lost'/></node>", "clip file ui/lost"},
        {"templates/ui/X.xml", "<node>\n<ClipPlayer clips='ui/moves' play='nap'/></node>", "clip nap"},
        {"clips/ui/x.clip.xml", "<clips>\n<track property='sprite' keys='0: ui/dot; 1: ui/lost'/></clips>",
         "lost"},
        {"text/English/x.csv", "# Notes\nno comma here", "key,text"},
        {"text/French/x.csv", "\nadieu,Adieu", "no key adieu"},
        {"text/French/x.csv", "\nhello,Salut {1}", "placeholder"},
        {"audio/X.score", "voice bell\nC4 H4", "H4"},
    };
    // These sources are correct and give the cases something to refer to. The greeting has a
    // placeholder, so that the French text with a different one can clash with it.
    Art("ui/dot", R"(<sprite id="dot" size="4"/>)");
    Source("text/English/main.csv", "hello,Hello {@0:name}");
    Source("clips/ui/moves.clip.xml", "<clips><clip name='hop'/></clips>");
    for (const auto& [file, text, reason] : cases) {
        Source(file, text);
        // For a cycle the file has to be named, but the line is left open.
        const bool isCycle = std::string_view(reason) == "uses itself";
        // A single matcher in ElementsAre also demands that one fault gives exactly one error,
        // with no others following from it.
        EXPECT_THAT(Run().errors, ElementsAre(AllOf(HasSubstr(fmt::format("{}:{}", file, isCycle ? "" : "2")),
                                                    HasSubstr(reason))));
        // Without this the fault would be reported again in the next round and in the clean run at
        // the end.
        std::filesystem::remove(m_folder / "assets" / file);
    }
    EXPECT_THAT(Run().errors, IsEmpty());
}

TEST_F(BakeTest, EveryLanguageGetsEveryKeyInAFormThatTheGameReads) {
    Source("text/English/shop.csv", "a,Buy\r\nb,Yes, say \"please\"\nc,\"One, two\"\n");
    Source("text/German/shop.csv", "a,Kaufen\n");
    ASSERT_THAT(Run().errors, IsEmpty());

    // In the source, b has no quotes around it and is split at its first comma only; written out,
    // it is quoted and its inner quotes are doubled.
    const std::string untranslated = "b,\"Yes, say \"\"please\"\"\"\nc,\"One, two\"\n";
    const Path tables = m_folder / "out/Resources/Localization";
    EXPECT_EQ(Bake::ReadFile(tables / "German/shop.csv"), "a,Kaufen\n" + untranslated);
    // Korean has no source here, so its whole table falls back to English, as the missing rows of
    // the German one do.
    EXPECT_EQ(Bake::ReadFile(tables / "Korean/shop.csv"), "a,Buy\n" + untranslated);
}

TEST_F(BakeTest, APageTakesEachLanguagesTextsMadeSafeForHtml) {
    Source("text/English/pages.csv", "page.title,Rules & <tips>\npage.body,\"Walk, then \"\"grow\"\"\"\n");
    Source("text/German/pages.csv", "page.title,Regeln & Tipps\n");
    Source("pages/help.html", "<h1>{{page.title}}</h1><p>{{page.body}}</p>");
    ASSERT_THAT(Run().errors, IsEmpty());

    const Path pages = m_folder / "out/Resources/Pages";
    EXPECT_EQ(Bake::ReadFile(pages / "English/help.html"),
              "<h1>Rules &amp; &lt;tips&gt;</h1><p>Walk, then &quot;grow&quot;</p>");
    EXPECT_EQ(Bake::ReadFile(pages / "German/help.html"),
              "<h1>Regeln &amp; Tipps</h1><p>Walk, then &quot;grow&quot;</p>");

    // A browser that keeps Japanese words whole breaks only where the page marks the phrases.
    Source("text/Japanese/pages.csv", "page.title,庭が育つよ\n");
    ASSERT_THAT(Run().errors, IsEmpty());
    EXPECT_EQ(Bake::ReadFile(pages / "Japanese/help.html"),
              "<h1>庭が\u200B育つよ</h1><p>Walk, then &quot;grow&quot;</p>");

    Source("pages/help.html", "<h1>{{page.lost}}</h1>");
    // The missing key is reported once for the page, not once for each language.
    EXPECT_THAT(Run().errors, ElementsAre(AllOf(HasSubstr("pages/help.html"), HasSubstr("page.lost"))));
}

TEST_F(BakeTest, PagesShareTheirFrameAndItsKeysTakeEachPagesName) {
    Source("text/English/pages.csv", "page.help.title,Help\npage.privacy.title,Privacy\npage.body,Walk\n");
    // The @ inside a key stands for the page's name, so help.html looks up page.help.title. The
    // page's own content goes where @body stands, and its keys are filled in as well.
    Source("pages/frame.template", "<title>{{page.@.title}}</title><h1>{{page.@.title}}</h1>{{@body}}<hr>");
    Source("pages/help.html", "<p>{{page.body}}</p>");
    Source("pages/privacy.html", "<p>{{page.privacy.title}}</p>");
    ASSERT_THAT(Run().errors, IsEmpty());

    const Path pages = m_folder / "out/Resources/Pages/English";
    EXPECT_EQ(Bake::ReadFile(pages / "help.html"), "<title>Help</title><h1>Help</h1><p>Walk</p><hr>");
    EXPECT_EQ(Bake::ReadFile(pages / "privacy.html"),
              "<title>Privacy</title><h1>Privacy</h1><p>Privacy</p><hr>");
    EXPECT_FALSE(std::filesystem::exists(pages / "frame.template"));
}

} // namespace
} // namespace Tavrelo::Bake
