/*
 * Looks up a villager's display name under its config ID plus ".name".
 */
#include "worlds/rules/VillagerConfig.h"

#include "framework/LocalizationService.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

std::string VillagerConfig::Name() const {
    return TrName(configId + ".name");
}

} // namespace Tavrelo::Game
