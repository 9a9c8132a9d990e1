/*
 * Bakes a small recipe file for plants and checks the result from two sides. One test reads the
 * offsets of the body and faces from the baked database, measures where marked colours lie in the
 * rendered sheets, and demands that both together bring the eyes onto a spot drawn at the face's
 * place. The other feeds in faulty recipes and looks at the errors.
 */
#include "bake/Bake.h"
#include "bake/art/Picture.h"
#include "support/TempFolder.h"

#include <cairo.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace Tavrelo::Bake {
namespace {

// Both colours are searched for by exact value, so the blended pixels at the edge of a shape are
// not counted.
constexpr uint32_t SPOT_COLOUR = 0xffff0000;
constexpr uint32_t EYES_COLOUR = 0xff0000ff;
constexpr double PIXELS_TO_A_UNIT = 1.5;

class PlantComposerTest : public testing::Test {
protected:
    using Point = std::array<double, 2>;

    // The parts are as bare as possible, so that little besides the spot and the eyes ends up in
    // the sheets. The spot is green here and the recipe asks for red, which is the colour the test
    // looks for.
    PlantComposerTest() {
        Bake::WriteFile(m_folder / "assets/art/library/parts.svg", R"(<svg>
            <colour id="light" value="#fff"/><class id="solid"/><g id="nothing"/><g id="aura_common"/>
            <circle id="spot" r="6" fill="#0f0"/><circle id="eyes_round" r="6" fill="#00f"/>
            <use id="eyes_happy" href="#eyes_round"/><use id="eyes_surprised" href="#eyes_round"/></svg>)");
    }

    BakeResult Compose(const std::string& plants) {
        Bake::WriteFile(m_folder / "assets/plants/sea.xml",
                        R"(<plants world="sea" level="3" cradle="nothing" motif="nothing">)" + plants +
                            "</plants>");
        return BakeAssets({m_folder / "assets", m_folder / "out", m_folder / "cache"});
    }

    std::map<int, Point> Offsets() const {
        std::map<int, Point> offsets;
        // SQLite takes a plain function pointer, so the lambda captures nothing and gets the map
        // through the untyped argument. Column values arrive as text.
        const auto addRow = [](void* rows, int, char** values, char**) {
            (*static_cast<std::map<int, Point>*>(rows))[std::stoi(values[0])] = {Number(values[1]),
                                                                                 Number(values[2])};
            // Any other value would make SQLite stop after this row.
            return 0;
        };
        sqlite3* database = nullptr;
        sqlite3_open((m_folder / "out/plants_info.db").c_str(), &database);
        sqlite3_exec(database, "select key_id, offset_X, offset_Y from PlantCropOffset", addRow, &offsets,
                     nullptr);
        sqlite3_close(database);
        return offsets;
    }

    // The middle of what has the colour, in units from the top left of one part of a sheet.
    Point MiddleOf(uint32_t colour, int stage, const std::string& part) const {
        const std::string sheet = fmt::format("plant_sea_07_st{}", stage);
        const Path bundle = m_folder / "out/AssetBundles/Android/worlds" / sheet;
        const auto index = nlohmann::json::parse(Bake::ReadFile(bundle / "index.json"));
        const auto& sprite = index["sprites"].at(fmt::format("{}_{}_RGB.png", sheet, part));
        // The rect is in pixels inside a picture that several parts can share, so the loops below
        // add left and top to reach the part's own pixels.
        const auto [left, top, width, height] = sprite["rect"].get<std::array<int, 4>>();
        const Picture picture = Picture::Load(bundle / sprite["file"].get<std::string>());
        const auto* pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(picture.Surface()));
        Point sum{};
        int count = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (pixels[(top + y) * picture.Width() + left + x] == colour) {
                    // The half moves from a pixel's corner to its centre: a run of pixels 0 to 9
                    // has its middle at 5, not 4.5.
                    sum = {sum[0] + x + 0.5, sum[1] + y + 0.5};
                    ++count;
                }
            }
        }
        // A mean of 30 pixels is 20 units. If no pixel has the colour, the division gives NaN and
        // the comparison in the test fails.
        return {sum[0] / count / PIXELS_TO_A_UNIT, sum[1] / count / PIXELS_TO_A_UNIT};
    }

    TempFolder m_folder;
};

TEST_F(PlantComposerTest, TheOffsetsPutEveryFaceWhereItsRecipeWantsIt) {
    // The body reaches below the ground, so the grown plant has to be raised as well.
    const BakeResult result = Compose(R"(<plant number="7" face="20 -90 .8" mouth="none" young="30 .5 -10">
        <circle cy="-50" r="76" fill="#888"/><spot at="20 -90" fill="#f00"/></plant>)");
    ASSERT_THAT(result.errors, testing::IsEmpty());

    const std::map<int, Point> offsets = Offsets();
    // Three stages with a body and three faces each make 12 rows.
    EXPECT_EQ(offsets.size(), 12u);
    const std::pair<int, const char*> faces[] = {
        {20, "normal_emotion"}, {30, "hit_emotion"}, {40, "drag_emotion"}};
    for (int stage : {1, 2, 3}) {
        const Point spot = MiddleOf(SPOT_COLOUR, stage, "body");
        for (const auto& [key, face] : faces) {
            const Point eyes = MiddleOf(EYES_COLOUR, stage, face);
            for (int axis : {0, 1}) {
                // The face and the spot are both at "20 -90", so offset plus measured middle must
                // agree for eyes and spot. For the hit face at stage 2 that compares key 30732
                // with the body's 30712. The tolerance of 0.6 units is just under one pixel.
                EXPECT_NEAR(offsets.at(30700 + key + stage)[axis] + eyes[axis],
                            offsets.at(30710 + stage)[axis] + spot[axis], 0.6)
                    << face << " at stage " << stage;
            }
        }
    }
}

TEST_F(PlantComposerTest, ABadRecipeIsNamedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<plant number="2" mouth="none"/>)", "needs face"},
        {R"(<plant face="0 0 1" mouth="none"/>)", "needs a number"},
        {R"(<plant number="1" face="0 0 1" mouth="none"/>)", "the same number"},
        {R"(<plant number="2" face="0 0 1" mouth="none"><lost/></plant>)", "named lost"},
        {R"(<plant number="2" face="0 0 1" mouth="none" wears="spot 4"/>)", "x y"},
        {R"(<plant number="2" face="0 0 1" mouth="none"><spot at="0 44"/></plant>)", "into the ground"},
    };
    for (const auto& [plant, reason] : cases) {
        const BakeResult result =
            Compose(std::string("<plant number='1' face='0 0 1' mouth='none'/>\n") + plant);
        EXPECT_THAT(result.errors, testing::ElementsAre(testing::AllOf(testing::HasSubstr("plants/sea.xml:2"),
                                                                       testing::HasSubstr(reason))));
    }
}

} // namespace
} // namespace Tavrelo::Bake
