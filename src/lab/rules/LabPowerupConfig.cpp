#include "lab/rules/LabPowerupConfig.h"

#include "framework/LocalizationService.h"

namespace Tavrelo::Game {

std::string LabPowerupConfig::Name() const {
    return Tr(configId + ".name");
}

std::string LabPowerupConfig::Desc() const {
    return Tr(configId + ".desc");
}

} // namespace Tavrelo::Game
