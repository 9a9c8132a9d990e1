/*
 * Holds the clock, the statistics, the memory readings and the output that the measurements share.
 */
#include "bench/Measuring.h"

#include "drive/Arguments.h"

#include <fstream>

namespace Tavrelo::Bench {
namespace {

double StatusMegabytes(pid_t process, std::string_view key) {
    constexpr double KILOBYTES_IN_A_MEGABYTE = 1024;
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) {
            // stod skips the blanks before the number and stops at the unit: "VmRSS:  204800 kB"
            // gives 200.
            return std::stod(line.substr(key.size())) / KILOBYTES_IN_A_MEGABYTE;
        }
    }
    Drive::Fail("the memory of process {} cannot be read", process);
}

} // namespace

double Stopwatch::LapMilliseconds() {
    const auto now = std::chrono::steady_clock::now();
    // One reading ends this lap and starts the next, so no time is lost between them.
    return std::chrono::duration<double, std::milli>(now - std::exchange(m_start, now)).count();
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    // Both indices agree for an odd count: 2 and 2 for five samples, but 1 and 2 for four. Without
    // samples, at() throws.
    return (samples.at((samples.size() - 1) / 2) + samples.at(samples.size() / 2)) / 2;
}

double ResidentMegabytes(pid_t process) {
    return StatusMegabytes(process, "VmRSS:");
}

double PeakResidentMegabytes(pid_t process) {
    return StatusMegabytes(process, "VmHWM:");
}

void Report(std::string_view name, double value, std::string_view basis) {
    fmt::print("{} {:g}\n", name, std::round(value * 100) / 100);
    // Flushed so that the figure comes before its basis when both outputs share a terminal.
    std::fflush(stdout);
    fmt::print(stderr, "    {}\n", basis);
}

} // namespace Tavrelo::Bench
