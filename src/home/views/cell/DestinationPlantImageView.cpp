/*
 * Shows either a plant's picture or the unknown mark, and beside it a ring filled and coloured by
 * a percentage. The two methods share no state, so either may be called first.
 */
#include "home/views/cell/DestinationPlantImageView.h"

#include "engine/scene/Registry.h"
#include "framework/ColorUtil.h"
#include "state/views/PlantImageView.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(DestinationPlantImageView);

void DestinationPlantImageView::UpdateContentsWith(const std::optional<PlantImageViewModel>& plant) {
    SetActiveAt("unknown", !plant);
    SetActiveAt("plant", plant.has_value());
    if (plant) {
        Child<PlantImageView>("plant").UpdateWithPlantViewModel(*plant);
    }
}

void DestinationPlantImageView::SetProgress(int percent) {
    Image& ring = Child<Image>("progress");
    ring.SetFillAmount(static_cast<float>(std::clamp(percent, 0, 100)) / 100);
    // The bounds belong to the lower band: 51 is green, 50 amber, 10 red. At 0 the ring is empty
    // and keeps its last colour.
    if (percent > 50) {
        ring.SetColor(ColorUtil::HexColor("#8dd342"));
    } else if (percent > 10) {
        ring.SetColor(ColorUtil::HexColor("#ffb92e"));
    } else if (percent > 0) {
        ring.SetColor(ColorUtil::HexColor("#ee573a"));
    }
}

} // namespace Tavrelo::Game
