#pragma once

#include "engine/core/Files.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Tavrelo::Soak {

// A program that the round started, in a process group of its own, with its output in a file. It is killed
// with this object.
class ChildProcess {
public:
    ChildProcess(std::vector<std::string> commandLine, const Path& output);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return m_process; }
    // The exit code, 128 and the signal for a killed one, or nothing if it still runs after that long.
    std::optional<int> Wait(double seconds);
    // The most memory that it held, once it has ended.
    double PeakMegabytes() const { return m_peakMegabytes; }
    void Kill();
    // Asks it to end, and kills it if it does not.
    void Stop();

private:
    pid_t m_process = 0;
    std::optional<int> m_status;
    double m_peakMegabytes = 0;
};

// What a program's status tells.
std::string DescribeStatus(int status);

} // namespace Tavrelo::Soak
