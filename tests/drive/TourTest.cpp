/*
 * Guards the tours, which are scenario files that visit the game's pages, and the inspection that
 * a visit makes. One test compares the pages named in the tours with the table of page kinds. The
 * other builds a page with one flaw per node, glances at it, and expects exactly those flaws in
 * order.
 */
#include "drive/Inspection.h"
#include "engine/assets/Template.h"
#include "engine/core/Strings.h"
#include "framework/UIPathDefines.h"
#include "support/ScreenTest.h"

#include <set>

namespace Tavrelo::Game {
namespace {

using Framework::UIType;
using testing::AllOf;
using testing::HasSubstr;

// Kinds that have a place in the table, but that nothing in the game opens.
const std::set<UIType> WITHOUT_FLOW{
    UIType::StoryCanvas,        UIType::WorldCanvas,
    UIType::PlantInfoCanvas,    UIType::KingsCanvas,
    UIType::ServerOptionCanvas, UIType::DeviceBindingAlert,
    UIType::AttAlert,           UIType::CollectEnergyPopupViewCanvas,
};

std::set<std::string> PagesOfTheTours() {
    std::set<std::string> pages;
    for (const Path& tour : Files::List(Files::AssetsFolder().parent_path() / "tests/tours")) {
        for (const std::string& line : Split(Files::Read(tour).value(), '\n')) {
            // The space belongs to the prefix, so a longer command with the same beginning does
            // not count. The page is the second word: "look EnergyCanvas" gives "EnergyCanvas".
            if (line.starts_with("look ") || line.starts_with("glance ")) {
                pages.insert(Split(line, ' ').at(1));
            }
        }
    }
    return pages;
}

TEST(Tours, LeaveNoPageOut) {
    const std::set<std::string> toured = PagesOfTheTours();
    for (const UIType kind : EnumValues<UIType>()) {
        const Framework::PageLocation place = Framework::UIPathDefines::Locate(kind);
        // The asset name wins over the resources path, and only the last part of either is kept. A
        // kind with neither gives an empty name and is passed over, so a new kind with a place
        // needs a tour or an entry in WITHOUT_FLOW.
        const std::string page =
            Path(place.assetName.empty() ? place.resourcesPath : place.assetName).filename();
        if (!page.empty() && !WITHOUT_FLOW.contains(kind)) {
            EXPECT_TRUE(toured.contains(page)) << "Neither tour has: look " << page;
        }
    }
}

using InspectionTest = ScreenTest;

TEST_F(InspectionTest, NotesEachFlawOnceAndPassesWhatIsSound) {
    m_options.takesShots = false;
    Phone();
    // The first label has dots but is no key. "spilt" may not shrink its text and so overflows,
    // while "shrunk" fits only in tiny letters and "scaled" is halved by its node. "drifting"
    // hangs on an anchor at twice the width, so its place depends on the shape of the screen. The
    // inactive label and the row scrolled out of its mask must raise nothing.
    Template::Parse(R"(<node name="Shed"><Canvas layer="Device"/>
        <node name="sound" label="Costs 1.5K, e.g. today." size="900 100"/>
        <node name="spilt" label="Wheelbarrow" size="100 50"><Text bestFit="false"/></node>
        <node name="shrunk" label="Wheelbarrow" size="140 50"/>
        <node name="scaled" label="Rake" size="400 100" scale="0.5"/>
        <node name="key" label="shed.title" size="900 100"/>
        <node name="unfilled" label="{0} pots" size="900 100"/>
        <node name="glyph" label="ཀ" size="900 100"/>
        <node name="lost" at="0 1100"><Image/><Button/></node>
        <node name="drifting" anchor="2 0.5" at="-1400 0"><Image/><Button/></node>
        <node name="hidden" label="shed.hint" active="false"/>
        <node name="list"><RectMask/><node name="row" at="0 -3000"><Image/><Button/></node></node>
    </node>)")
        .Instantiate();
    Play("glance Shed");

    const auto flaw = [](const char* what, const char* node) {
        return AllOf(HasSubstr(what), testing::EndsWith(node));
    };
    // The list must match in full and in order, so a flaw noted twice or one on a sound node fails
    // the test too.
    EXPECT_THAT(Phone().GetInspection().Flaws(),
                testing::ElementsAre(flaw("overflows", "spilt"), flaw("too small", "shrunk"),
                                     flaw("too small", "scaled"), flaw("shows a key", "key"),
                                     flaw("placeholder", "unfilled"), flaw("lacks a glyph", "glyph"),
                                     flaw("off the screen", "lost"), flaw("at 3:4", "drifting")));
}

} // namespace
} // namespace Tavrelo::Game
