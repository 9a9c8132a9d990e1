/*
 * Builds node trees from XML templates and checks the values, references and error messages that
 * result. The components below register their fields and methods by name, and the fixture supplies
 * a sprite and two templates in a bundle. Tests then parse a small template, instantiate it and
 * inspect the nodes.
 */
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "support/ExpectedError.h"
#include "support/TestBundles.h"

#include <gmock/gmock.h>

namespace Tavrelo {
namespace {

LUMFERN_ENUM(Season, Spring, Autumn);

// Has one field for each kind of value under test: number, enumeration, sprite list, node
// reference and component pointer.
class Pot : public Component {
public:
    float depth = 0;
    Season season = Season::Spring;
    std::vector<Sprite> frames;
    Ref<Node> lid;
    Image* picture = nullptr;
    bool sawLidWhenCreated = false;

protected:
    // Records whether the reference was already linked when the hook ran.
    void OnCreate() override { sawLidWhenCreated = static_cast<bool>(lid); }
};

class WateredPot : public Pot {
public:
    int Drops() const { return m_drops; }

private:
    // The initialiser of a static member may name the private m_drops and Water, which code
    // outside the class could not.
    static const Registration<WateredPot> s_registration;

    void Water() { ++m_drops; }

    int m_drops = 0;
};

LUMFERN_COMPONENT(Pot)
    .Field("depth", &Pot::depth)
    .Field("season", &Pot::season)
    .Field("frames", &Pot::frames)
    .Field("lid", &Pot::lid)
    .Field("picture", &Pot::picture);
LUMFERN_PRIVATE_COMPONENT(WateredPot)
    .Field("drops", &WateredPot::m_drops)
    .Method("Water", &WateredPot::Water);

class TemplateTest : public testing::Test {
protected:
    TemplateTest() {
        m_bundles.AddSprite("kit", "leaf", 30, 20);
        m_bundles.AddTemplate("kit", "loop", R"(<node use="kit/loop"/>)");
        // The slash in "/frame" starts at the root of this template, so the lid is still found
        // when the panel is placed inside another one.
        m_bundles.AddTemplate("kit", "panel", R"(<node size="600 400">
            <Pot depth="1" lid="/frame"/>
            <node name="frame" stretch="both 10"><node name="title" size="50 20" anchor="top"/></node>
            <node name="close"/>
        </node>)");
    }

    // The file name given here appears in error messages and, without its ending, in the root's
    // name.
    static Node& Build(std::string xml) { return Template::Parse(std::move(xml), "Shed.xml").Instantiate(); }

    TestBundles m_bundles;
};

TEST_F(TemplateTest, FieldsAndReferencesAreSetBeforeAnyHook) {
    // The lid node comes later in the text and is inactive, yet both fields find it. For picture,
    // a pointer to Image, the path leads to the Image that the sprite attribute added. A sprite
    // name may be given with or without .png.
    Node& shed = Build(R"(<node>
        <WateredPot depth="2.5" season="Autumn" drops="3" frames="kit/leaf, kit/leaf.png" lid="lid" picture="lid"/>
        <node name="lid" sprite="kit/leaf" active="false"/>
    </node>)");
    WateredPot& pot = shed.Require<WateredPot>();
    EXPECT_EQ(shed.Name(), "Shed(Clone)");
    EXPECT_EQ(pot.depth, 2.5f);
    EXPECT_EQ(pot.season, Season::Autumn);
    EXPECT_THAT(pot.frames, testing::ElementsAre(Sprite::Load("kit/leaf"), Sprite::Load("kit/leaf")));
    EXPECT_EQ(pot.picture, &shed.Child<Image>("lid"));
    EXPECT_TRUE(pot.sawLidWhenCreated);
    EXPECT_EQ(pot.lid->Size(), Vec2(30, 20));

    // Asking for the base class Pot finds the WateredPot. One call of Water takes the 3 drops set
    // by the template to 4.
    EXPECT_TRUE(Registry::Invoke(*Registry::FindComponent(shed, "Pot"), "Water"));
    EXPECT_FALSE(Registry::Invoke(pot, "Weed"));
    EXPECT_EQ(pot.Drops(), 4);
}

TEST_F(TemplateTest, AUsedPieceIsOverriddenByPath) {
    Node& panel = Build(R"(<node><node name="panel" use="kit/panel" size="800 400">
        <Pot depth="2"/>
        <node name="frame/title" at="0 -15"/>
        <node name="frame/tabs/" order="first" stretch="x 5 15" size="0 60"/>
        <node name="close" remove="true"/>
        <node name="dot"/><node name="dot"/>
    </node></node>)")
                      .Child("panel");
    // The Pot in the override changes the existing one instead of adding a second.
    EXPECT_EQ(panel.Components().size(), 1u);
    EXPECT_EQ(panel.Require<Pot>().depth, 2);
    EXPECT_EQ(panel.Require<Pot>().lid, &panel.Child("frame"));
    // With the new size of 800 by 400 and a margin of 10, the frame reaches up to 190. The title's
    // centre is 15 below that, at 175, so its lower edge is at 165.
    EXPECT_EQ(panel.Child("frame/title").WorldRect(), (Rect{-25, 165, 50, 20}));
    EXPECT_EQ(panel.Child("frame").ChildAt(0).Name(), "tabs/");
    // The frame spans -390 to 390. Margins of 5 and 15 leave -385 to 375, which is 760 wide.
    EXPECT_EQ(panel.Child("frame/tabs/").WorldRect(), (Rect{-385, -30, 760, 60}));
    EXPECT_EQ(panel.Find("close"), nullptr);
    // The frame and two dots: close was removed, and nodes of the same name within one override do
    // not merge.
    EXPECT_EQ(panel.ChildCount(), 3);
}

TEST_F(TemplateTest, AMistakeGivesFileLineAndReasonAndTheRestIsBuilt) {
    // Each piece of XML is placed on the second line of the file, hence the 2 in the messages. The
    // template that uses itself is reported at its own file and line.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Kettle/>)", R"(Shed.xml:2: there is no component class "Kettle")"},
        {R"(<Pot width="1"/>)", R"(Shed.xml:2: Pot has no field "width")"},
        {R"(<Pot depth="deep"/>)", R"(Shed.xml:2: "deep" is not a number)"},
        {R"(<Pot season="Winter"/>)", R"(Shed.xml:2: "Winter" is not a member)"},
        {R"(<Pot lid="roof"/>)", R"x(Shed.xml:2: "Shed(Clone)" has no child "roof")x"},
        {R"(<node name="a" sise="1"/>)", R"(Shed.xml:2: a node has no attribute "sise")"},
        {R"(<node name="a" sprite="kit/root"/>)", R"(Shed.xml:2: "kit/root" is not a sprite)"},
        {R"(<node name="typo/a"/>)", R"(has no child "typo")"},
        {R"(<node name="a" use="kit/none"/>)", R"(Shed.xml:2: there is no template "kit/none")"},
        {R"(<node name="a" use="kit/loop"/>)", R"(kit/loop.xml:1: "kit/loop" uses itself)"},
    };
    for (const auto& [line, reason] : cases) {
        const ExpectedError error(reason);
        // Finding "rest", which follows the mistake, shows that building went on.
        EXPECT_NE(Build("<node>\n" + line + "\n<node name='rest'/></node>").Find("rest"), nullptr) << line;
    }
    const ExpectedError error("Shed.xml:3:");
    EXPECT_FALSE(Template::Parse("<node>\n<a>\n</node>", "Shed.xml"));
}

TEST_F(TemplateTest, OnlyPicturesThatNothingUsesAreReleased) {
    m_bundles.AddSprite("kit", "stem", 1, 1);
    const Sprite used = Sprite::Load("kit/leaf");
    used.GetTexture()->deviceCopy = std::make_shared<int>();
    // The Sprite is a temporary, so after this statement no variable holds the stem, while used
    // still holds the leaf.
    Sprite::Load("kit/stem").GetTexture()->deviceCopy = std::make_shared<int>();
    Assets::ReleaseUnused();
    EXPECT_TRUE(used.GetTexture()->deviceCopy);
    EXPECT_FALSE(Sprite::Load("kit/stem").GetTexture()->deviceCopy);
    EXPECT_FALSE(Assets::FindBundle("../Android/kit"));
}

} // namespace
} // namespace Tavrelo
