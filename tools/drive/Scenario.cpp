/*
 * Feeds a stream of commands to the driver, each run and checked before the next is read.
 */
#include "drive/Scenario.h"

#include "drive/Command.h"
#include "engine/core/Strings.h"

namespace Tavrelo::Drive {

void PlayScenario(Driver& driver, std::istream& lines, std::string_view name,
                  const std::function<void()>& check) {
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            Command::Run(driver, line);
            if (check) {
                check();
            }
        } catch (const std::exception& failure) {
            // Failures of the command and of the check both end here, and the lines after stay
            // unread.
            Fail("{}:{}: {}: {}", name, number, Trim(line), failure.what());
        }
    }
}

} // namespace Tavrelo::Drive
