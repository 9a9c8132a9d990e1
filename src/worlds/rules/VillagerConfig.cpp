#include "worlds/rules/VillagerConfig.h"

#include "framework/LocalizationService.h"

namespace Tavrelo::Game {

std::string VillagerConfig::Name() const {
    return Localize(configId + ".name");
}

} // namespace Tavrelo::Game
