#pragma once

namespace Tavrelo::Game {

struct PlantConfig;

// The discoveries that are set aside for inviting the player to connect a step source.
class DeviceBindingAlert {
public:
    // The discovery popup of such a kind closes without its other prompts.
    static bool CheckPoint(const PlantConfig& kind);

    // The invitation shows nothing: sources are connected on the energy page, and the phone's by itself.
    static void OpenDeviceBindingAlert(bool /*isNeedCheckMigrate*/) {}
};

} // namespace Tavrelo::Game
