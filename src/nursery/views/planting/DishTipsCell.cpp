/*
 * Fills one recipe row by showing each of its two sources either as a plant picture or as the
 * unknown image, depending on whether the player has possessed it.
 */
#include "nursery/views/planting/DishTipsCell.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "state/rules/Player.h"
#include "state/views/PlantImageView.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(DishTipsCell);

void DishTipsCell::UpdateCotent(const SynthesisConfig& recipe, bool showLine) {
    ShowSource(Child("src1"), recipe.Source1);
    ShowSource(Child("src2"), recipe.Source2);
    SetActiveAt("line", showLine);
}

void DishTipsCell::ShowSource(const Node& place, const std::string& plantConfigId) {
    const bool isKnown = Player().HasPossessedThisPlant(plantConfigId);
    place.Child("UnknownImage").SetActive(!isKnown);
    place.Child("plant").SetActive(isKnown);
    // The config is looked up only for a possessed source; an unknown one needs no picture.
    if (isKnown) {
        place.Child<PlantImageView>("plant").Show(
            *AppContext::Instance().GetPlantConfigForConfigId(plantConfigId), 1);
    }
}

} // namespace Tavrelo::Game
