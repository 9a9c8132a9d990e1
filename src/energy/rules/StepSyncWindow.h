#pragma once

#include "energy/rules/EnergySyncOptions.h"
#include "engine/core/DateTime.h"

#include <map>
#include <string>

namespace Tavrelo::Game {

// One request to a step source. It travels with the query, so that an answer is read against its own window
// and a late one can be told from the one that the player's context waits for.
struct StepSyncWindow {
    // Unique within the process.
    int id = 0;
    EnergySyncOptions source = EnergySyncOptions::None;
    // Local times.
    DateTime start;
    DateTime end;
};

// Whole-day step totals by their day, written "yyyy-MM-dd".
using DayTotals = std::map<std::string, int>;

// Drops the days of an answer that lie outside the window, which a source may send as well.
void KeepDaysOfWindow(const StepSyncWindow& window, DayTotals& totals);

} // namespace Tavrelo::Game
