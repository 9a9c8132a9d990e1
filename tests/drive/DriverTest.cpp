/*
 * Checks the scenario driver by playing short scripts, first inside the test process and then
 * through the built program. The in-process tests mostly lay a page of their own, the shed, over
 * the home page and read the results from its label. The program tests write a scenario to a
 * temporary folder, run it in a shell, and judge its output and exit status.
 */
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/gfx/Bitmap.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "state/rules/Player.h"
#include "support/ScreenTest.h"
#include "support/TempFolder.h"

namespace Tavrelo::Game {
namespace {

using testing::HasSubstr;

class DriverTest : public ScreenTest {
protected:
    DriverTest() { m_options.game.edition = Device::Edition::World; }

    // A page over everything, whose buttons write their names into its label.
    void ShowShed() {
        Play("until-home");
        // Each node sets up one case: two pots share a name, the sack comes after the rake at the
        // same place and so covers it, and the ladder lies beyond the edge of the screen. The wall
        // fills the page with red, which the shot test looks for.
        Node& shed = Template::Parse(R"(<node name="Shed"><Canvas layer="Device"/>
            <node name="wall" stretch="both" color="#ff0000"><Image/></node>
            <node name="last" label="nothing" at="0 800" size="600 100"/>
            <node name="shelf">
                <node name="pot" at="-300 0"><Image/><Button/><node name="caption" label="Big pot"/></node>
                <node name="pot" at="300 0"><Image/><Button/></node>
            </node>
            <node name="rake" at="0 -400"><Image/><Button/></node>
            <node name="sack" at="0 -400" size="300"><Image/></node>
            <node name="ladder" at="0 3000"><Image/><Button/></node>
        </node>)")
                         .Instantiate();
        for (Button* button : shed.GetAllInChildren<Button>()) {
            // The handler keeps references to the shed and to the button's node, so both must live
            // as long as the button can be pressed.
            button->onClick.Add(button, [&shed, &node = button->GetNode()] {
                shed.Child<Text>("last").SetText(fmt::format("{} {}", node.Name(), node.SiblingIndex()));
            });
        }
    }

    TempFolder m_folder;
};

TEST_F(DriverTest, TapsGoThroughTheHitTest) {
    ShowShed();
    // Paths count from 1 and SiblingIndex from 0, so pot[2] writes "pot 1". The caption has no
    // button of its own, so a tap on it reaches the first pot. The drag must not count as a press,
    // so the label stays at "pot 0".
    Play(R"(tap Shed/**/pot[2]   # the right one
            expect Shed/last pot 1
            tap "text:Big*"
            until last "pot 0"
            expect-no last pot 1
            drag pot[2] sack
            expect last "pot 0")");
}

TEST_F(DriverTest, AFailureNamesItsLineAndReason) {
    ShowShed();
    // "nothing" begins with "not", so the fourth case also shows that expect does not settle for a
    // part of the text.
    const std::pair<std::string, std::string> cases[] = {
        {"tap rake", "lands on \"Shed(Clone)/sack\""},
        {"tap ladder", "is off the screen"},
        {"tap spade", "\"spade\" is not shown"},
        {"expect last not", "reads \"nothing\""},
        {"expect-no shelf/pot", "is shown"},
        {"wait 2", "is not a time"},
        {"back twice", "is too much"},
        {"dig", "there is no command"},
        {"expect-state userName Fern", "userName is"},
    };
    for (const auto& [command, reason] : cases) {
        const auto message = testing::AllOf(HasSubstr(":2: " + command), HasSubstr(reason));
        EXPECT_THAT([&] { Play("# first\n" + command); }, testing::ThrowsMessage<std::exception>(message));
    }
}

TEST_F(DriverTest, TheMonkeyTapsOnlyButtonsOnTheScreen) {
    ShowShed();
    int tapsOnTheLadder = 0;
    Button& ladder = Scene::Find("Shed(Clone)/ladder")->Require<Button>();
    ladder.onClick.Add(&ladder, [&tapsOnTheLadder] { ++tapsOnTheLadder; });
    Play("monkey 100");
    EXPECT_EQ(tapsOnTheLadder, 0);
    // Without a press somewhere in the shed, the zero above would prove nothing.
    EXPECT_NE(Scene::Find("Shed(Clone)/last")->Require<Text>().GetText(), "nothing");
}

TEST_F(DriverTest, AShotShowsTheScreenAtItsSize) {
    m_options.shotFolder = m_folder.GetPath();
    ShowShed();
    Play("shot tall.png\nresize 300 400\nshot new/wide.png");
    const std::optional<Bitmap> shot = Bitmap::Load(m_folder / "new/wide.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 300);
    // The wall stretches both ways, so it must still reach the corner after the resize.
    EXPECT_EQ(shot->At(2, 2), (Pixel{255, 0, 0, 255}));
}

TEST_F(DriverTest, ThePlayerAndTheClockOutlastARestart) {
    Play("grant kinds 3");
    const std::string id = Player().GetUserModel().Id;
    const DateTime before = Clock::UtcNow();
    Play("away 8h\nuntil-home\nrestart 1d\nuntil-home");
    EXPECT_EQ(Player().GetUserModel().Id, id);
    EXPECT_EQ(Player().GetAllPossessedPlantConfigIds().size(), 3u);
    // 8 hours away and a restart a day later make 32. The tolerance of six minutes leaves room for
    // the time that reaching home takes.
    EXPECT_NEAR((Clock::UtcNow() - before).TotalHours(), 32, 0.1);
}

class DriveProgramTest : public testing::Test {
protected:
    // Gives what the program wrote, and the exit status.
    std::pair<std::string, int> Run(const std::string& options, const std::string& scenario) {
        const Path program = Files::AssetsFolder().parent_path() / "bin/lumfern-drive";
        // The options line comes first, so the scenario's own lines are numbered from 2.
        EXPECT_TRUE(Files::Write(m_folder / "a.scenario", "# options: --edition world\n" + scenario));
        // Running inside the folder keeps the scenario's name short in messages and puts the
        // output file there. Both output streams go into one file, so errors can be matched too.
        const int status = std::system(fmt::format("cd '{}' && '{}' {} a.scenario > out 2>&1",
                                                   m_folder.GetPath().string(), program.string(), options)
                                           .c_str());
        return {Files::Read(m_folder / "out").value_or(""), WEXITSTATUS(status)};
    }

    TempFolder m_folder;
};

TEST_F(DriveProgramTest, TheSameSeedGivesTheSameRun) {
    const std::string scenario = "until-home\nmonkey 10\nuntil-home\nstate\n";
    const auto first = Run("--seed 7", scenario);
    EXPECT_EQ(first.second, 0) << first.first;
    // Comparing the pairs covers the exit status as well as the whole text.
    EXPECT_EQ(Run("--seed 7", scenario), first);
    EXPECT_NE(Run("--seed 8", scenario), first);
}

TEST_F(DriveProgramTest, ALoggedErrorFailsTheRunAtItsLine) {
    const auto [output, status] = Run("", "wait 1s\nshow kit/no_such_piece\n");
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, HasSubstr("a.scenario:3: show kit/no_such_piece: an error was logged"));
}

} // namespace
} // namespace Tavrelo::Game
