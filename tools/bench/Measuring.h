#pragma once

#include "engine/core/Files.h"

#include <chrono>
#include <vector>

#include <sys/types.h>

namespace Tavrelo::Bench {

// What all the measurements of one run share.
struct Run {
    // Temporary; the late player's data folder lies in it.
    Path folder;
    // Takes so few samples that the figures mean nothing.
    bool brief = false;

    int Samples(int full) const { return brief ? std::min(full, 2) : full; }
};

// Real time, whatever the game's clock says.
class Stopwatch {
public:
    // Since the last lap or the start.
    double LapMilliseconds();

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

double Median(std::vector<double> samples);

double ResidentMegabytes(pid_t process);
double PeakResidentMegabytes(pid_t process);

// The figure goes to the standard output, and what it was made from to the error output.
void Report(std::string_view name, double value, std::string_view basis);

} // namespace Tavrelo::Bench
