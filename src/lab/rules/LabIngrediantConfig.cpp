/*
 * Gives a flask its display title, looked up by its config id.
 */
#include "lab/rules/LabIngrediantConfig.h"

#include "framework/LocalizationService.h"

namespace Tavrelo::Game {

std::string LabIngrediantConfig::title() const {
    return Tr(configId);
}

} // namespace Tavrelo::Game
