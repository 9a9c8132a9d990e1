#pragma once

#include "device/Settings.h"
#include "device/SimulatedSheets.h"
#include "support/PlayerTest.h"

namespace Tavrelo::Game {

// A player of the world edition whose store has told its prices.
class WorldStoreTest : public PlayerTest {
protected:
    WorldStoreTest() { Device::Settings::Current().edition = Device::Edition::World; }

    void SetUp() override {
        PlayerTest::SetUp();
        RunFrames(3);
    }

    // Presses a button of the store's purchase screen.
    static void AnswerStore(std::string_view outcome) {
        ASSERT_TRUE(Device::SimulatedSheets::Instance().Choose(outcome));
        RunFrames();
    }
};

} // namespace Tavrelo::Game
