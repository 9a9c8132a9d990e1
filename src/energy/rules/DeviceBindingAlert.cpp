/*
 * Decides which plant discoveries are set aside for the step source invitation. Pairs of world
 * order and plant order are turned into world ids once, on the first call of displayPointers, so
 * the world configs must be loaded by then.
 */
#include "energy/rules/DeviceBindingAlert.h"

#include "app/rules/AppContext.h"
#include "state/rules/PlantConfig.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldConfigDatabase.h"

namespace Tavrelo::Game {

DeviceBindingAlert::PlantPaire::PlantPaire(int worldOrder, int order) : order(order) {
    if (const WorldConfig* config =
            AppContext::Instance().GetWorldConfigDatabase().GetWorldConfigByOrder(worldOrder)) {
        // Without a world of that order the id stays empty, and the pair matches no plant that
        // names its world.
        world = config->Id;
    }
}

DeviceBindingAlert::DevicebindingPopupDisplayPointer::DevicebindingPopupDisplayPointer()
    : paires{{1, 16}, {2, 11}, {2, 18}, {3, 6}, {3, 15}, {4, 4}, {4, 18}} {}

bool DeviceBindingAlert::DevicebindingPopupDisplayPointer::CheckPoint(const PlantConfig& config) const {
    return std::ranges::any_of(paires, [&](const PlantPaire& paire) {
        return paire.world == config.WorldId && paire.order == config.Order;
    });
}

const DeviceBindingAlert::DevicebindingPopupDisplayPointer& DeviceBindingAlert::displayPointers() {
    static const DevicebindingPopupDisplayPointer s_pointers;
    return s_pointers;
}

} // namespace Tavrelo::Game
