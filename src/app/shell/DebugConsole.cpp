/*
 * Shows the recent log in a panel that outlives a change of scene. FollowLog takes the lines anew
 * every second, turns their order round and reloads the list, which draws each through
 * ShowLogLine.
 */
#include "app/shell/DebugConsole.h"

#include "engine/assets/Template.h"
#include "engine/core/Statics.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/text/StyledText.h"
#include "engine/ui/Text.h"

namespace Tavrelo::Game {
namespace {

constexpr float CONSOLE_REFRESH_SECONDS = 1;
// About what two lines of a cell hold. The rest of a longer line is cut, so that every line keeps one size.
constexpr size_t MOST_SHOWN_BYTES = 120;

std::string Shortened(const std::string& text) {
    if (text.size() <= MOST_SHOWN_BYTES) {
        return text;
    }
    // Cuts where the last grapheme of the first 120 bytes starts. A three-byte character that
    // starts at byte 118 would be split, so only the 118 bytes before it stay.
    const std::string_view start(text.data(), MOST_SHOWN_BYTES);
    return std::string(start.substr(0, LastGraphemeStart(start))) + "…";
}

void ShowLogLine(CollectionViewCell& cell, const RecentLog::Line& line) {
    // The level's number is the index, so the order must follow the levels and each needs an
    // entry.
    constexpr std::array LEVEL_COLORS{0xffffff, 0xffd23f, 0xff6f91, 0xff6f91};
    Text& label = cell.Child<Text>("Text");
    label.SetText(Shortened(line.text));
    label.SetColor(Color::FromRgb(LEVEL_COLORS[static_cast<int>(line.level)]));
}

} // namespace

LUMFERN_COMPONENT(DebugConsole);

void DebugConsole::Open() {
    // A console that is already open is kept, so there is never a second.
    if (!Scene::FindComponent<DebugConsole>()) {
        Template::Load("prefab_device/DebugConsole").Instantiate().KeepAcrossScenes();
    }
}

void DebugConsole::OnCreate() {
    WhenClicked("panel/close", [this] { GetNode().Destroy(); });
    m_list.Attach(Child<CollectionView>("panel/lines"));
    m_list.AddSection<CollectionViewCell>({.cell = "prefab_device/LogLine", .size = {0, 84}}, m_lines,
                                          &ShowLogLine);
}

Routine DebugConsole::FollowLog() {
    while (true) {
        m_lines = Static<RecentLog>().Lines();
        std::ranges::reverse(m_lines);
        m_list.Reload();
        co_await Seconds(CONSOLE_REFRESH_SECONDS);
    }
}

} // namespace Tavrelo::Game
