#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

// The desktop's day totals, which the sensor's and Google Fit's stand-ins share. They are the lines of
// steps.csv in the data folder, such as "2027-01-31,8250", which a person may fill from any tracker.
namespace Tavrelo::Device::StepDiary {

std::filesystem::path FilePath();

// Adds to the total of the present local day, and leaves the other lines as they are.
void Walk(int steps);

// The total of every local day that the span of Unix seconds touches, by "yyyy-MM-dd"; at least one day. Like
// a real counter's, a total is never lower than one reported before, however the file was edited.
std::map<std::string, int> ReportTotals(std::int64_t start, std::int64_t end);

} // namespace Tavrelo::Device::StepDiary
