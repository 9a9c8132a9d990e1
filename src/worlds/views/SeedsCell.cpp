/*
 * Fills a super plant's card from its config. The plant's level picks both the ring and the base,
 * and the material found for the base then decides its size and position. The hourly rate has a
 * call of its own, so a caller that wants it shown has to make both calls.
 */
#include "worlds/views/SeedsCell.h"

#include "engine/scene/Registry.h"
#include "state/rules/Player.h"
#include "state/views/PlantImageView.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(SeedsCell);

namespace {

// A soil drawn from split colour and alpha lies flat under the plant; a super plant's base stands taller.
constexpr float SEEDS_SPLIT_BASE_HEIGHT = 47;
constexpr float SEEDS_SPLIT_BASE_Y = 35;
constexpr float SEEDS_PLAIN_BASE_HEIGHT = 217;
constexpr float SEEDS_PLAIN_BASE_Y = 15;

} // namespace

void SeedsCell::UpdateSeedsCell(const PlantConfig& plant, bool isNew) {
    SetTextAt("content/Name", plant.Name());
    Child<PlantImageView>("content/Board/WhiteBoard/PlantImageView")
        .Show(plant, PlantModel::MAX_GROWTH_STAGE);
    SetSpriteAt("content/Board/Ring", UserContext::GetVariationRingSprite(plant.Level));
    ShowBase(PlantConfig::GetCellSlotBaseStyleByLevel(plant.Level));
    SetActiveAt("content/Board/Newflag", isNew);
}

void SeedsCell::ShowBase(PlantCellSlotBaseStyle style) {
    auto& base = Child<AlphaChannelSplitableImage>("content/Board/WhiteBoard/BaseImage");
    base.SetMaterial(UserContext::GetPlantBaseMaterial(style, nullptr));
    // The material, not the style, tells whether the soil is split. Height and position are chosen
    // by the same flag, so it has to be set before them.
    base.isAlphaChannelSplit = base.GetMaterial() != nullptr;
    base.SetSprite(UserContext::GetPlantBaseSprite(style, nullptr));
    base.GetNode().SetHeight(base.isAlphaChannelSplit ? SEEDS_SPLIT_BASE_HEIGHT : SEEDS_PLAIN_BASE_HEIGHT);
    base.GetNode().SetAnchoredY(base.isAlphaChannelSplit ? SEEDS_SPLIT_BASE_Y : SEEDS_PLAIN_BASE_Y);
}

void SeedsCell::UpdateSeedsCellRate(const PlantConfig& plant) {
    const std::vector<CurrencyType> currencies = plant.BaseCurrencyRate.enabledCurrencyTypes();
    SetActiveAt("content/Board/Ratebar", !currencies.empty());
    // front() needs a first element, so a plant without an enabled currency only has its bar
    // hidden. Of several currencies the first alone is shown.
    if (!currencies.empty()) {
        const CustomDouble hourly = plant.GetCurrencyCurrentRateEachHour()[currencies.front()]->rateValue;
        SetSpriteAt("content/Board/Ratebar/icon", UserContext::GetCurrencyIconSprite(currencies.front()));
        SetTextAt("content/Board/Ratebar/text", fmt::format("{}/hour", hourly.ToString()));
    }
}

} // namespace Tavrelo::Game
