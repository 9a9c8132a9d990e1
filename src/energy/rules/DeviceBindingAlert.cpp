#include "energy/rules/DeviceBindingAlert.h"

#include "state/rules/PlantConfig.h"

namespace Tavrelo::Game {
namespace {

struct PlantPaire {
    int worldOrder;
    int order;
};

constexpr PlantPaire BINDING_PAIRES[] = {{1, 16}, {2, 11}, {2, 18}, {3, 6}, {3, 15}, {4, 4}, {4, 18}};

} // namespace

bool DeviceBindingAlert::CheckPoint(const PlantConfig& kind) {
    return std::ranges::any_of(BINDING_PAIRES, [&](const PlantPaire& paire) {
        return paire.worldOrder == kind.WorldLevel && paire.order == kind.Order;
    });
}

} // namespace Tavrelo::Game
