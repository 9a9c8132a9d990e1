/*
 * Runs a program as a child process that holds the write end of a pipe under an agreed descriptor,
 * and learns of its frames from the bytes that arrive. Waiting for a frame, checking for silence
 * and noticing that the child has ended all go through TakeFrames.
 */
#include "bench/WatchedProgram.h"

#include "bench/probes/Protocol.h"
#include "drive/Arguments.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tavrelo::Bench {
namespace {

// Goes by the bench's own executable, so the current folder does not matter.
std::string BesideTheBench(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

} // namespace

WatchedProgram WatchedProgram::BareWindow() {
    return WatchedProgram({BesideTheBench("lumfern-bare-window")}, "");
}

WatchedProgram WatchedProgram::RealGame(const Path& dataFolder) {
    return WatchedProgram({BesideTheBench("lumfern"), "--edition", "world", "--data-dir", dataFolder},
                          BesideTheBench("lumfern-frame-probe.so"));
}

// The argument pointers lead into commandLine, so its strings must stay unchanged until the spawn
// is done.
WatchedProgram::WatchedProgram(std::vector<std::string> commandLine, const std::string& preload) {
    std::vector<char*> arguments;
    for (std::string& argument : commandLine) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    int ends[2];
    // Both ends close themselves in the child. The copy made by dup2 does not carry that flag, and
    // so it alone stays open there.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        Drive::Fail("no pipe can be made");
    }
    m_reports = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], FRAME_REPORT_DESCRIPTOR);
    // Set just for the spawn, as the child takes its environment from this process.
    setenv("LD_PRELOAD", preload.c_str(), true);
    const int failure = posix_spawn(&m_process, arguments[0], &actions, nullptr, arguments.data(), environ);
    unsetenv("LD_PRELOAD");
    posix_spawn_file_actions_destroy(&actions);
    // While the bench held a write end of its own, the pipe would not report the child's end.
    close(ends[1]);
    if (failure) {
        // A constructor that throws gets no destructor call, so the read end is closed here.
        close(m_reports);
        Drive::Fail("{} does not start", commandLine[0]);
    }
}

WatchedProgram::~WatchedProgram() {
    kill(m_process, SIGKILL);
    // Collects the killed child, which would otherwise stay behind as a zombie.
    waitpid(m_process, nullptr, 0);
    close(m_reports);
}

void WatchedProgram::ToggleMinimised() const {
    kill(m_process, MINIMISE_SIGNAL);
}

void WatchedProgram::AwaitFrame() const {
    constexpr double PATIENCE_SECONDS = 60;
    if (!TakeFrames(PATIENCE_SECONDS)) {
        Drive::Fail("the program shows no frame");
    }
}

bool WatchedProgram::TakeFrames(double patienceSeconds) const {
    pollfd reports{m_reports, POLLIN};
    // Also returns 1 when the child has closed its end. The read then gives 0, which is told apart
    // from a mere lack of frames.
    if (poll(&reports, 1, static_cast<int>(patienceSeconds * 1000)) != 1) {
        return false;
    }
    char frames[4096];
    if (read(m_reports, frames, sizeof(frames)) <= 0) {
        Drive::Fail("the program has ended");
    }
    return true;
}

} // namespace Tavrelo::Bench
