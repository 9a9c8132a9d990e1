/*
 * Walks through the plant book on screen and checks that its names fit their cells. One test fills
 * the book, opens its pages by message and takes a look at each. The others run once for each
 * language: they measure names in the real cell templates, or style them and examine where a line
 * could break. Names come from the game's own config tables, so a new plant or world is covered
 * without a change here.
 */
#include "app/rules/AppContext.h"
#include "engine/text/CaseText.h"
#include "engine/text/StyledText.h"
#include "engine/ui/Text.h"
#include "framework/AssetManager.h"
#include "framework/MessageCenter.h"
#include "lab/rules/LabConfigDatabase.h"
#include "state/rules/PlantConfig.h"
#include "ui/alerts/GardenScreenTest.h"
#include "worlds/rules/VillagerConfigDatabase.h"
#include "worlds/rules/WorldConfigDatabase.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

using BookScreen = GardenScreenTest;

TEST_F(BookScreen, EveryPageOfAFullBookIsLegibleAndOnlyAllSuperPlantsEarnTheSuperCrown) {
    Play("grant kinds 190");
    for (const WorldPtr& world : Player().GetUserModel().Worlds()) {
        for (const PlantConfig* kind : AppContext::Instance().GetAllPlantConfigsOfWorld(world->Id, true)) {
            // One super plant of the desert is left out, so that one world has to keep the normal
            // crown while the others reach the super one. The number of chips is far more than a
            // plant needs.
            if (kind->ConfigId != "plant_desert_20") {
                Player().CollectVariationChips(*world, *kind, 100'000);
            }
        }
    }
    Play(R"(grant tutorials
            tap BookBarButton
            until worlds/**/Cell_1/corwn/super
            expect worlds/**/Cell_2/corwn/normal
            expect worlds/**/Cell_1/**/worldName "CLOVER MEADOW")");
    Look("BookCanvas", "book-crowns");

    for (const WorldConfig& world : AppContext::Instance().GetWorldConfigDatabase().GetAllWorldConfigs()) {
        // The pages are opened by sending the click messages directly, so cells that are scrolled
        // out of view can be reached as well.
        Send(MessageType::View_Book_WorldClicked, {{"WorldConfigId", world.Id}});
        Look("BookCanvas", "book-" + world.Id);
        for (const PlantConfig* kind : AppContext::Instance().GetAllPlantConfigsOfWorld(world.Id)) {
            Send(MessageType::View_Book_PlantClicked, {{"PlantConfig", kind}});
            Look("BookCanvas", "book-" + kind->ConfigId);
        }
    }
}

// A name may take two lines, as its neighbours do, but no more room than that: a long compound breaks at a
// soft hyphen rather than shrinking far below the others of its list.
class BookNamesTest : public GardenScreenTest, public testing::WithParamInterface<const char*> {
protected:
    // This runs before the test body, so the language is set by the time of the first Play.
    void SetUp() override { m_options.game.language = GetParam(); }

    // In the cell's own label, one name after the other.
    static void ExpectTwoLinesAtMost(const std::string& cell, const std::string& label,
                                     const std::vector<std::string>& names) {
        Node& node = AssetManager::LoadTemplate("prefab_book", cell).Instantiate();
        Text& text = node.Child<Text>(label);
        // Two single letters leave the width unused, so the height of the label alone decides this
        // size. It is the largest at which two lines fit.
        text.SetText("W\nW");
        const float twoLines = text.FittedSize();
        for (const std::string& name : names) {
            // The label is measured with capitals, as the book shows them, since they are wider
            // than small letters.
            text.SetText(UpperCaseText(name));
            // A name that needs a third line, or has a word too wide for the label, is shrunk
            // further than the one step allowed here.
            EXPECT_GE(text.FittedSize(), twoLines - 1) << name;
        }
        node.Destroy();
    }
};

TEST_P(BookNamesTest, EachListsNamesReadAtNearlyOneSize) {
    Play("wait 100ms");
    std::vector<std::string> worlds;
    for (const WorldConfig& world : AppContext::Instance().GetWorldConfigDatabase().GetAllWorldConfigs()) {
        worlds.push_back(world.WorldName());
        std::vector<std::string> plants;
        for (const PlantConfig* kind : AppContext::Instance().GetAllPlantConfigsOfWorld(world.Id)) {
            plants.push_back(kind->Name());
        }
        // Plants are compared world by world, because those names stand together in one list; the
        // world names form a single list of their own after the loop.
        ExpectTwoLinesAtMost("BookPlantsCell", "white_bg/plantName", plants);
    }
    ExpectTwoLinesAtMost("BookWorldCell", "white_bg/worldName", worlds);
}

// A name is read as a whole: a line may end inside it only after a space, a hyphen or a seam of its own.
TEST_P(BookNamesTest, EveryNameBreaksOnlyBetweenItsWords) {
    Play("wait 100ms");
    AppContext& tables = AppContext::Instance();
    std::vector<std::string> names;
    for (const WorldConfig& world : tables.GetWorldConfigDatabase().GetAllWorldConfigs()) {
        names.push_back(world.WorldName());
        for (const PlantConfig* kind : tables.GetAllPlantConfigsOfWorld(world.Id)) {
            names.push_back(kind->Name());
        }
    }
    const VillagerConfigDatabase& villagers = tables.GetVillagerConfigDatabase();
    // Both tables hold the same type, so pointers to them let one loop collect ordinary and social
    // villagers.
    for (const auto* list : {&villagers.VillagerConfigs(), &villagers.SocialVillagerConfigs()}) {
        for (const VillagerConfig& villager : *list) {
            names.push_back(villager.Name());
        }
    }
    for (const LabPowerupConfig& box : tables.labConfigDatabase().LabPowerupConfigs()) {
        names.push_back(box.Name());
    }

    // The buffer is used again for each name, so StyleText has to replace what the last name left
    // in it.
    std::vector<StyledCharacter> characters;
    for (const std::string& name : names) {
        StyleText(name, Font::Get(), false, characters);
        // The first character has nothing before it, so a name of one character or none passes
        // without a check.
        for (std::size_t i = 1; i < characters.size(); ++i) {
            const char32_t before = characters[i - 1].codePoint;
            // A character that starts a word is a place where a new line may begin. Besides a
            // space and a hyphen, the soft hyphen U+00AD and the zero-width space U+200B are
            // accepted before it, because a name carries those on purpose to mark its seams.
            EXPECT_TRUE(!characters[i].startsWord || before == U' ' || before == U'-' ||
                        before == U'\u00AD' || before == U'\u200B')
                << name << " breaks after its character " << i;
        }
    }
}

// Eleven languages times two tests make 22 runs.
INSTANTIATE_TEST_SUITE_P(Languages, BookNamesTest,
                         testing::Values("en", "zh-Hans", "zh-Hant", "fr", "de", "it", "pt", "ru", "es", "ja",
                                         "ko"));

} // namespace
} // namespace Tavrelo::Game
