#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Tavrelo::Soak {

// One run of the driver in a process group of its own, with its journal of saves on a pipe, so that the
// lines that it wrote survive however it ends and whatever its limits.
class Child {
public:
    using Clock = std::chrono::steady_clock;
    using LineReader = std::function<void(const std::string&)>;

    struct Setup {
        std::vector<std::string> arguments;
        // Fed to standard input, which then closes.
        std::string scenario;
        // Standard error goes here.
        std::string logFile;
        // The size past which no file of the run can grow, as on a full disk.
        std::optional<long> fileSizeLimit;
    };

    // Starts it. The journal's pipe is its descriptor 3.
    explicit Child(const Setup& setup);
    ~Child();

    // Hands over journal lines until the deadline or the end of the journal. False at the end.
    bool ReadUntil(Clock::time_point deadline, const LineReader& reader);
    // Kills the whole group, reads what is left, and reaps it.
    void Kill(const LineReader& reader);
    // Waits for it to end by itself; reads the rest.
    void Reap(const LineReader& reader);

    // After Kill or Reap: whether it ended by itself, and how.
    bool WasKilled() const { return m_wasKilled; }
    int ExitStatus() const { return m_status; }

private:
    pid_t m_pid = -1;
    int m_journal = -1;
    std::string m_pending;
    bool m_wasKilled = false;
    int m_status = 0;
};

} // namespace Tavrelo::Soak
