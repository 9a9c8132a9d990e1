/*
 * Trims a source's answer to the days its window touches, both ends included; the day strings
 * compare correctly because "yyyy-MM-dd" sorts by date.
 */
#include "energy/rules/StepSyncWindow.h"

#include "framework/DateTimeUtil.h"

namespace Tavrelo::Game {

void KeepDaysOfWindow(const StepSyncWindow& window, DayTotals& totals) {
    const std::string firstDay = DateTimeUtil::ToDayString(window.start);
    const std::string lastDay = DateTimeUtil::ToDayString(window.end);
    std::erase_if(totals, [&](const auto& total) { return total.first < firstDay || total.first > lastDay; });
}

} // namespace Tavrelo::Game
