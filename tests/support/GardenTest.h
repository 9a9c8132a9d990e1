#pragma once

#include "app/rules/Analytics.h"
#include "device/GameAnalytics.h"
#include "engine/core/Clock.h"
#include "framework/LocalizationService.h"
#include "framework/UIManager.h"
#include "support/PlayerTest.h"

namespace Tavrelo::Game {

using testing::ElementsAre;

// A player for the tests of steps, worlds, super plants and the seed store, whose analytics are recorded.
class GardenTest : public PlayerTest {
protected:
    GardenTest() { Analytics::Instance().InitTracking(); }

    static WorldModel& World(int level) { return *Model().Worlds().at(level - 1); }

    // A plant that stands nowhere yet.
    static PlantPtr NewPlant(int order, int worldLevel = 1) {
        return std::make_shared<PlantModel>(Kind(order, worldLevel).ConfigId);
    }

    static const PlantConfig& SuperKind(int order, int worldLevel = 1) {
        return *AppContext::Instance().GetPlantConfigForConfigId(Kind(order, worldLevel).ConfigId, true);
    }

    static void CompleteSuperPlant(int order, int worldLevel = 1) {
        const PlantConfig& kind = SuperKind(order, worldLevel);
        WorldModel& world = World(worldLevel);
        User().CollectVariationChips(world, kind, User().GetVariationChipsRemainCollectedCount(kind, world));
    }

    static void CompleteSuperPlants(int worldLevel) {
        for (int order = 1; order <= 20; ++order) {
            CompleteSuperPlant(order, worldLevel);
        }
    }

    // Also puts the next level out of reach, so that its reward stays out of the sums.
    static void SetWallet(double energy, double rubies, double purpleGems) {
        Model().userLevel = 300;
        Model().activeExp = 0;
        SetPossessed(CurrencyType::Energy, energy);
        SetPossessed(CurrencyType::Ruby, rubies);
        SetPossessed(CurrencyType::Purplegem, purpleGems);
    }

    // An event with values reads "name:key:value".
    int CountEvents(const std::string& event) const {
        return static_cast<int>(std::ranges::count(m_analytics.events, event));
    }

private:
    struct RecordedAnalytics : Device::GameAnalytics {
        void Initialize(const std::string&, const std::string&) override {}
        void LogEvent(const std::string& event) override { events.push_back(event); }

        std::vector<std::string> events;
    };

    RecordedAnalytics& m_analytics = Device::Install<Device::GameAnalytics, RecordedAnalytics>();
};

} // namespace Tavrelo::Game
