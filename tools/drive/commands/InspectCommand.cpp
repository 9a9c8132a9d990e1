/*
 * Two script commands wait for a page, inspect it at three screen shapes, save shots and put the
 * first screen size back. Both run Look, whose flag decides only whether the page gets time to
 * finish opening.
 */
#include "drive/Command.h"
#include "drive/NodeSearch.h"
#include "engine/ui/Screen.h"

namespace Tavrelo::Drive {
namespace {

// As long as a page takes to open.
constexpr double OPENING_SECONDS = 0.5;

struct Shape {
    std::string_view name;
    // An empty ending marks the shape that is shot on every run. The others are shot only when
    // shootsEveryShape is set.
    std::string_view fileEnding;
    int width;
    int height;
};

constexpr Shape SHAPES[] = {
    {"9:16", "", 621, 1104},
    {"9:19.5", "-tall", 540, 1170},
    {"3:4", "-tablet", 828, 1104},
};

template <bool LETS_IT_OPEN>
void Look(Driver& driver, Arguments& arguments) {
    const std::string page = arguments.Word();
    const std::string name = arguments.IsEmpty() ? page : page + "-" + arguments.Word();
    const std::string_view edition =
        driver.Options().game.edition == Device::Edition::China ? "china" : "world";
    if (!driver.WaitUntil([&page] { return FindNode(page) != nullptr; })) {
        Fail("\"{}\" is not shown", page);
    }
    driver.Wait(LETS_IT_OPEN ? OPENING_SECONDS : 0);
    const Vec2 before = Screen::Size();
    for (const Shape& shape : SHAPES) {
        driver.Resize(shape.width, shape.height);
        // The node is found again after each resize, so no pointer from before the layout change
        // is used.
        const Node* shown = FindNode(page);
        if (!shown) {
            Fail("\"{}\" did not stay", page);
        }
        driver.GetInspection().Inspect(*shown, fmt::format("{} at {}", name, shape.name));
        if (shape.fileEnding.empty() || driver.Options().shootsEveryShape) {
            // In the world edition, "look Shop big" names its shots world-Shop-big.png,
            // world-Shop-big-tall.png and world-Shop-big-tablet.png.
            driver.Shot(fmt::format("{}-{}{}.png", edition, name, shape.fileEnding));
        }
    }
    driver.Resize(RoundToInt(before.x), RoundToInt(before.y));
}

const Command s_look("look", "PAGE [NAME]", "waits for it, inspects it on three screens and saves a shot",
                     &Look<true>);
const Command s_glance("glance", "PAGE [NAME]", "the same at once, for what is soon gone", &Look<false>);

} // namespace
} // namespace Tavrelo::Drive
