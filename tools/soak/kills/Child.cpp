/*
 * Forks and executes a program in a process group of its own, writes its whole input into one pipe
 * and splits what it writes to descriptor 3 into lines. ReadUntil may be called any number of
 * times; then either Kill or Reap is called once, which drains the pipe, waits for the process and
 * settles its status. The destructor ends the group if neither was called.
 */
#include "Child.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tavrelo::Soak {
namespace {

constexpr int JOURNAL_DESCRIPTOR = 3;
constexpr long POLL_MILLISECONDS = 1000;

// _exit leaves out the exit handlers and the unwritten stream buffers that fork copied from the
// parent. ExitStatus then gives 127.
[[noreturn]] void Abandon(const char* what) {
    const std::string text = std::string("lumfern-kills: ") + what + ": " + std::strerror(errno) + "\n";
    [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, text.data(), text.size());
    _exit(127);
}

// Runs in the new process, before the driver replaces it.
[[noreturn]] void BecomeDriver(const Child::Setup& setup, int scenario, int journal,
                               const std::vector<char*>& arguments) {
    setpgid(0, 0);
    const int log = open(setup.logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const int nothing = open("/dev/null", O_WRONLY);
    if (log < 0 || nothing < 0 || dup2(scenario, STDIN_FILENO) < 0 || dup2(nothing, STDOUT_FILENO) < 0 ||
        dup2(log, STDERR_FILENO) < 0 || dup2(journal, JOURNAL_DESCRIPTOR) < 0) {
        Abandon("the driver's files");
    }
    // Pipes are not subject to this limit, so the journal still gets through.
    if (setup.fileSizeLimit) {
        // A write past the limit then fails with an error, as it would on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(*setup.fileSizeLimit),
                           static_cast<rlim_t>(*setup.fileSizeLimit)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            Abandon("the limit of file sizes");
        }
    }
    execv(arguments.front(), arguments.data());
    Abandon("starting the driver");
}

} // namespace

Child::Child(const Setup& setup) {
    int journal[2];
    int scenario[2];
    if (pipe2(journal, O_CLOEXEC) != 0 || pipe2(scenario, O_CLOEXEC) != 0) {
        throw std::runtime_error("no pipe for the driver");
    }
    std::vector<std::string> words = setup.arguments;
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    m_pid = fork();
    if (m_pid < 0) {
        throw std::runtime_error("the driver cannot be started");
    }
    if (m_pid == 0) {
        BecomeDriver(setup, scenario[0], journal[1], arguments);
    }
    // Both sides set the group, so that it exists whichever runs first; Kill sends its signal to
    // the group.
    setpgid(m_pid, m_pid);
    // While this process held a write end of its own, the journal would never come to an end.
    close(journal[1]);
    close(scenario[0]);
    m_journal = journal[0];
    // The scenario is short enough for the pipe; a driver that has ended has no use for the rest.
    signal(SIGPIPE, SIG_IGN);
    [[maybe_unused]] const ssize_t written = write(scenario[1], setup.scenario.data(), setup.scenario.size());
    close(scenario[1]);
}

Child::~Child() {
    if (m_pid > 0) {
        kill(-m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_journal >= 0) {
        close(m_journal);
    }
}

bool Child::ReadUntil(Clock::time_point deadline, const LineReader& reader) {
    while (m_journal >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return true;
        }
        pollfd watched{m_journal, POLLIN, 0};
        // Reap's deadline is far beyond what an int holds, so the wait is cut into slices. A
        // timeout or an interrupted poll goes round to check the deadline again.
        if (poll(&watched, 1, static_cast<int>(std::min<long>(left.count(), POLL_MILLISECONDS))) <= 0) {
            continue;
        }
        char buffer[8192];
        const ssize_t count = read(m_journal, buffer, sizeof buffer);
        if (count <= 0) {
            close(m_journal);
            m_journal = -1;
            break;
        }
        // A line can arrive in pieces, even across calls, so what follows the last newline waits
        // in m_pending.
        m_pending.append(buffer, static_cast<size_t>(count));
        for (size_t end = m_pending.find('\n'); end != std::string::npos; end = m_pending.find('\n')) {
            const std::string line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            reader(line);
        }
    }
    return false;
}

void Child::Kill(const LineReader& reader) {
    kill(-m_pid, SIGKILL);
    m_wasKilled = true;
    Reap(reader);
}

void Child::Reap(const LineReader& reader) {
    // Reading comes before waiting: a driver blocked on a full pipe would otherwise never end.
    ReadUntil(Clock::time_point::max(), reader);
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    // A driver that had ended before the signal reached it keeps its own status, and WasKilled
    // turns false. Another signal gives 128 plus its number, such as 139 for 11.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && m_wasKilled) {
        return;
    }
    m_wasKilled = false;
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace Tavrelo::Soak
