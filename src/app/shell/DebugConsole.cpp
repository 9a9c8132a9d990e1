#include "app/shell/DebugConsole.h"

#include "engine/assets/Template.h"
#include "engine/core/Statics.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace Tavrelo::Game {
namespace {

constexpr float CONSOLE_REFRESH_SECONDS = 1;

void ShowLogLine(CollectionViewCell& cell, const RecentLog::Line& line) {
    constexpr std::array LEVEL_COLORS{0xffffff, 0xffd23f, 0xff6f91, 0xff6f91};
    Text& label = cell.Child<Text>("Text");
    label.SetText(line.text);
    label.SetColor(Color::FromRgb(LEVEL_COLORS[static_cast<int>(line.level)]));
}

} // namespace

LUMFERN_COMPONENT(DebugConsole);

void DebugConsole::Open() {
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
