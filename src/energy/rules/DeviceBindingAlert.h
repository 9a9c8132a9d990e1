#pragma once

#include <string>
#include <vector>

namespace Tavrelo::Game {

struct PlantConfig;

// The discoveries that are set aside for inviting the player to connect a step source.
class DeviceBindingAlert {
public:
    // A plant kind by the order of its world and its own order.
    struct PlantPaire {
        PlantPaire(int worldOrder, int order);

        std::string world;
        int order = 0;
    };

    struct DevicebindingPopupDisplayPointer {
        DevicebindingPopupDisplayPointer();

        // The discovery popup of such a kind closes without its other prompts.
        bool CheckPoint(const PlantConfig& config) const;

        std::vector<PlantPaire> paires;
    };

    // Made on first use, for the process.
    static const DevicebindingPopupDisplayPointer& displayPointers();

    // The invitation shows nothing: sources are connected on the energy page, and the phone's by itself.
    static void OpenDeviceBindingAlert(bool /*isNeedCheckMigrate*/) {}
};

} // namespace Tavrelo::Game
