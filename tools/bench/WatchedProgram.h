#pragma once

#include "engine/core/Files.h"

#include <sys/types.h>

namespace Tavrelo::Bench {

// A program from the bench's own folder, in a process that reports its frames. It is killed with this object.
class WatchedProgram {
public:
    static WatchedProgram BareWindow();
    static WatchedProgram RealGame(const Path& dataFolder);
    WatchedProgram(const WatchedProgram&) = delete;
    ~WatchedProgram();

    pid_t Process() const { return m_process; }
    void ToggleMinimised() const;

    // Throws when none comes.
    void AwaitFrame() const;
    // Takes the frames reported so far, or else the first that come in that time. False when there are none.
    bool TakeFrames(double patienceSeconds) const;

private:
    WatchedProgram(std::vector<std::string> commandLine, const std::string& preload);

    pid_t m_process = 0;
    int m_reports = -1;
};

} // namespace Tavrelo::Bench
