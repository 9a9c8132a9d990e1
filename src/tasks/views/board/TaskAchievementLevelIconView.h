#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// An achievement's medal, with the number of levels collected or, after the last, a tick.
class TaskAchievementLevelIconView : public BaseBehaviour {
public:
    void UpdateWithIconPrefixNameAndLevel(std::string_view prefix, int level, bool isFullyReached);
};

} // namespace Tavrelo::Game
