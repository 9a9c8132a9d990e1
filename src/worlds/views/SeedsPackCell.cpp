/*
 * Lays a chip's state over a super plant's card: the base class fills the card, then a surplus
 * chip is greyed and given its currency.
 */
#include "worlds/views/SeedsPackCell.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "state/rules/DisplayAssets.h"
#include "state/rules/PlantConfig.h"
#include "worlds/rules/SeedBagModel.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(SeedsPackCell);

void SeedsPackCell::UpdateSeedsCell(const PlantConfig& plant, const SeedSubBagModel& chips) {
    SeedsCell::UpdateSeedsCell(plant, chips.isNewPlantPatch);
    SetVariationClipsCollectedState(plant, chips);
}

void SeedsPackCell::SetVariationClipsCollectedState(const PlantConfig& plant, const SeedSubBagModel& chips) {
    const bool isSurplus = chips.isVariationClipsCollected;
    // Both cases set a colour, so a card that is filled again for a useful chip loses its grey.
    for (Image* image : Child("content/Board/WhiteBoard").GetAllInChildren<Image>()) {
        image->SetColor(isSurplus ? Color::FromRgb(0x808080) : Color::White());
    }
    SetActiveAt("content/Board/ActivatedState", isSurplus);
    if (!isSurplus) {
        return;
    }
    Child<Image>("content/Board/ActivatedState").SetColor(DisplayAssets::GetVariationColor32(plant.Level));
    SetTextAt("content/Board/ActivatedState/currency/Text", fmt::format("+{}", chips.currencyQuantity));
    // If the currency has no sprite, the icon that is already on the card stays.
    if (const Sprite icon = DisplayAssets::GetCurrencyIconSprite(chips.currencyType)) {
        SetSpriteAt("content/Board/ActivatedState/currency/Image", icon);
    }
}

} // namespace Tavrelo::Game
