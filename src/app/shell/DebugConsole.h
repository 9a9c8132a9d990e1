#pragma once

#include "engine/core/RecentLog.h"
#include "framework/BaseBehaviour.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

// A plain view of the log, newest line first. It stays above the game, across scenes, until it is closed.
class DebugConsole : public BaseBehaviour {
public:
    static void Open();

protected:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(FollowLog()); }

private:
    Routine FollowLog();

    std::vector<RecentLog::Line> m_lines;
    ListSource m_list;
};

} // namespace Tavrelo::Game
