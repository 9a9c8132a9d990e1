/*
 * Draws a medal from two sprites that share a name prefix, and swaps the level number for a tick
 * once all levels are reached.
 */
#include "tasks/views/board/TaskAchievementLevelIconView.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TaskAchievementLevelIconView);

void TaskAchievementLevelIconView::UpdateWithIconPrefixNameAndLevel(std::string_view prefix, int level,
                                                                    bool isFullyReached) {
    // The prefix "gold" would load "gold_01" for the centre and "gold_02" for the level plate.
    SetSpriteAt("icon_center", Sprite::Load(fmt::format("ui_achievement_sheets/{}_01", prefix)));
    SetSpriteAt("icon_level", Sprite::Load(fmt::format("ui_achievement_sheets/{}_02", prefix)));
    SetTextAt("icon_level/level", std::to_string(level));
    SetActiveAt("icon_level/level", !isFullyReached);
    SetActiveAt("icon_level/checkImage", isFullyReached);
}

} // namespace Tavrelo::Game
