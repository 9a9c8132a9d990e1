/*
 * Script commands that check what is on screen, at once or after a wait, and others that save a
 * shot, print the node tree or await the game's wish to quit. The checks go through Sighting,
 * which takes the path and the optional text from the arguments and words the failure.
 */
#include "drive/Command.h"
#include "drive/NodeSearch.h"
#include "engine/core/Strings.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"

#include <iostream>

namespace Tavrelo::Drive {
namespace {

// A node, and perhaps a text that one of its labels reads.
class Sighting {
public:
    explicit Sighting(Arguments& arguments) : m_path(arguments.Word()) {
        if (!arguments.IsEmpty()) {
            m_text = arguments.Rest();
        }
    }

    // Without a text, one node at the path is enough. With a text, a label of one of the found
    // nodes must match it, so a page that is there but reads otherwise counts as not shown.
    bool IsShown() const {
        const auto reads = [this](const std::string& text) { return TextMatches(text, *m_text); };
        return std::ranges::any_of(FindNodes(m_path), [&](const Node* node) {
            return !m_text || std::ranges::any_of(TextsOf(*node), reads);
        });
    }

    void Expect(bool shown) const {
        if (IsShown() == shown) {
            return;
        }
        // With no node at the path, the message says so. Otherwise it lists what the node reads,
        // which serves both a wrong text and a node that should have gone.
        const Node* node = FindNode(m_path);
        if (!node) {
            Fail("\"{}\" is not shown", m_path);
        }
        Fail("\"{}\" is shown, and reads \"{}\"", node->Path(), Join(TextsOf(*node), "\", \""));
    }

private:
    std::string m_path;
    std::optional<std::string> m_text;
};

template <bool SHOWN>
void ExpectNow(Driver&, Arguments& arguments) {
    Sighting(arguments).Expect(SHOWN);
}

template <bool SHOWN>
void ExpectSoon(Driver& driver, Arguments& arguments) {
    // Reading the arguments uses them up, so the sighting is built once, outside the polled
    // condition.
    const Sighting sighting(arguments);
    // The result of the wait is not needed: Expect looks once more and fails with what is on
    // screen by then.
    driver.WaitUntil([&sighting] { return sighting.IsShown() == SHOWN; });
    sighting.Expect(SHOWN);
}

void ExpectQuit(Driver& driver, Arguments&) {
    if (!driver.WaitUntil(&FrameLoop::QuitRequested, Driver::TARGET_PATIENCE_SECONDS)) {
        Fail("the game did not ask to quit");
    }
}

void TakeShot(Driver& driver, Arguments& arguments) {
    driver.Shot(arguments.Rest());
}

void PrintTree(Driver& driver, Arguments& arguments) {
    if (!arguments.IsEmpty()) {
        std::cout << DescribeTree(driver.Require(arguments.Rest())) << std::flush;
        return;
    }
    // Without a path, the tree of each root in the current scene is printed.
    for (const Node* root : Scene::Current().Roots()) {
        std::cout << DescribeTree(*root) << std::flush;
    }
}

const Command s_expect("expect", "PATH [TEXT]", "it is shown, with a label that reads so", &ExpectNow<true>);
const Command s_expectNo("expect-no", "PATH [TEXT]", "it is not", &ExpectNow<false>);
const Command s_until("until", "PATH [TEXT]", "waits up to a minute for it", &ExpectSoon<true>);
const Command s_untilNo("until-no", "PATH [TEXT]", "waits up to a minute for it to go", &ExpectSoon<false>);
const Command s_expectQuit("expect-quit", "", "the game asks to quit", &ExpectQuit);
const Command s_shot("shot", "FILE.png", "saves a screenshot", &TakeShot);
const Command s_tree("tree", "[PATH]", "prints what is shown", &PrintTree);

} // namespace
} // namespace Tavrelo::Drive
