#pragma once

#include "framework/Message.h"
#include "home/views/HomePart.h"

namespace Tavrelo::Game {

struct WorldModel;

// What follows a new kind of plant: its reward and popup, the cleaning of the world, and then the popup of
// the finished world or of the new level. It also announces walked steps.
class HomeDiscoveries : public HomePart {
protected:
    void OnEnable() override;

private:
    void OnCollectedEnergyFromSteps(const Message& message);
    void OnCollectedNewTypePlant(const Message& message);
    void OnCollectedNewTypePlantAlertClosed(const Message& message);
    Routine DelayUpdateDisplayElement(std::optional<Params> levelUpInfo);
    Routine ShowWhatFollowsCleaning(std::shared_ptr<WorldModel> cleaned, std::optional<Params> levelUpInfo);
};

} // namespace Tavrelo::Game
