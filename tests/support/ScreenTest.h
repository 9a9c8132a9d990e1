#pragma once

#include "drive/Driver.h"
#include "drive/NodeSearch.h"
#include "drive/Scenario.h"

#include <optional>
#include <sstream>

#include <gmock/gmock.h>

namespace Tavrelo::Game {

// The real game with its pages, off screen, played by the commands of docs/scenarios.md; between them a test
// may reach into the game as it likes. Link drive.
class ScreenTest : public testing::Test {
protected:
    // The game is launched on first use, so a test may change the options before.
    Drive::Driver& Phone() { return m_driver ? *m_driver : m_driver.emplace(m_options); }

    // One command to a line. The first that fails ends the test.
    void Play(const std::string& commands) {
        std::istringstream lines(commands);
        Drive::PlayScenario(Phone(), lines, "commands");
    }

    Drive::DriverOptions m_options;

private:
    std::optional<Drive::Driver> m_driver;
};

} // namespace Tavrelo::Game
