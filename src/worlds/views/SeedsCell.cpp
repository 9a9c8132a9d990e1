#include "worlds/views/SeedsCell.h"

#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "state/rules/Player.h"
#include "state/views/PlantImageView.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(SeedsCell);

void SeedsCell::UpdateSeedsCell(const PlantConfig& plant, bool isNew) {
    const PlantCellSlotBaseStyle baseStyle = PlantConfig::GetCellSlotBaseStyleByLevel(plant.Level);
    SetSpriteAt("content/Board/WhiteBoard/BaseImage", UserContext::GetPlantBaseSprite(baseStyle, nullptr));
    SetTextAt("content/Name", plant.Name());
    Child<PlantImageView>("content/Board/WhiteBoard/PlantImageView")
        .Show(plant, PlantModel::MAX_GROWTH_STAGE);
    SetSpriteAt("content/Board/Ring", UserContext::GetVariationRingSprite(plant.Level));
    SetActiveAt("content/Board/Newflag", isNew);
}

void SeedsCell::UpdateSeedsCellRate(const PlantConfig& plant) {
    const std::vector<CurrencyType> currencies = plant.BaseCurrencyRate.enabledCurrencyTypes();
    SetActiveAt("content/Board/Ratebar", !currencies.empty());
    if (!currencies.empty()) {
        const CustomDouble hourly = plant.GetCurrencyCurrentRateEachHour()[currencies.front()]->rateValue;
        SetSpriteAt("content/Board/Ratebar/icon", UserContext::GetCurrencyIconSprite(currencies.front()));
        SetTextAt("content/Board/Ratebar/text", Tr("common.rate.hour", hourly));
    }
}

} // namespace Tavrelo::Game
