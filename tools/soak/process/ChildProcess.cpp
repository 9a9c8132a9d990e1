/*
 * Spawns a program in its own process group and follows it to its end. Wait is the one place that
 * collects the child and records its status; Kill and Stop send their signal and then go through
 * it. Once a status is recorded, no more signals are sent, since the system may give the process
 * id to another program.
 */
#include "soak/process/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

namespace Tavrelo::Soak {

ChildProcess::ChildProcess(std::vector<std::string> commandLine, const Path& output) {
    std::vector<char*> arguments;
    for (std::string& argument : commandLine) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Appending keeps what earlier runs wrote to the same file. Stderr is copied from stdout next,
    // so this has to come first.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Zero makes the child's own id the id of its group, which is what lets Kill signal the group
    // by the negated id.
    posix_spawnattr_setpgroup(&attributes, 0);
    const int failure =
        posix_spawn(&m_process, arguments[0], &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failure) {
        throw std::runtime_error(fmt::format("{} does not start", commandLine[0]));
    }
}

ChildProcess::~ChildProcess() {
    Kill();
}

std::optional<int> ChildProcess::Wait(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!m_status) {
        int status = 0;
        rusage usage{};
        const pid_t ended = wait4(m_process, &status, WNOHANG, &usage);
        // A child ended by SIGKILL, signal 9, gives 128 + 9 = 137. Linux counts the peak in
        // kilobytes, so 204800 becomes 200 megabytes.
        if (ended == m_process) {
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            m_peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
        } else if (std::chrono::steady_clock::now() >= until) {
            // The deadline is checked after a look at the child, so even a wait of 0 seconds
            // notices one that has ended.
            return std::nullopt;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return m_status;
}

void ChildProcess::Kill() {
    if (!m_status) {
        kill(-m_process, SIGKILL);
        Wait(60);
    }
}

void ChildProcess::Stop() {
    if (!m_status) {
        kill(m_process, SIGTERM);
        Wait(10);
    }
    // Does nothing if the child ended within the 10 seconds.
    Kill();
}

std::string DescribeStatus(int status) {
    if (status > 128) {
        return fmt::format("killed by signal {} ({})", status - 128, strsignal(status - 128));
    }
    return fmt::format("exit code {}", status);
}

} // namespace Tavrelo::Soak
