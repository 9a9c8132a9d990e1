#pragma once

#include "device/Settings.h"
#include "support/AnalyticsLog.h"
#include "support/PlayerTest.h"

namespace Tavrelo::Game {

// A player with empty pockets, in the edition that has all the events. It is noon UTC on 12 March 2025.
class EventTest : public PlayerTest {
protected:
    static constexpr double DAY = 86400;

    explicit EventTest(Device::Edition edition = Device::Edition::World) {
        Device::Settings::Current().edition = edition;
    }

    void SetUp() override {
        PlayerTest::SetUp();
        for (CurrencyType type : EnumValues<CurrencyType>())
            SetPossessed(type, 0);
    }

    static double Rubies() { return Possessed(CurrencyType::Ruby); }
};

} // namespace Tavrelo::Game
