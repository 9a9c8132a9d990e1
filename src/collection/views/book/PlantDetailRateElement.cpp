/*
 * Shows one form of a plant, normal or super, with its picture, rate and capacity. The two public
 * methods differ in base, growth stage and the test for a known plant, then share ShowPicture,
 * ShowFigures and OfferLabTip. BookEntries supplies the figures as ready texts, with a currency
 * that picks the icons and helps decide whether there is a tip. A tap on the tip travels as a
 * message through BookPage to BookTipsView.
 */
#include "collection/views/book/PlantDetailRateElement.h"

#include "collection/views/book/BookTipsView.h"
#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "state/rules/DisplayAssets.h"
#include "state/rules/PlantConfig.h"
#include "state/rules/PlantModel.h"
#include "state/views/PlantImageView.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(PlantDetailRateElement);

void PlantDetailRateElement::ShowPlant(const PlantConfig& kind) {
    const BookEntries::Figures figures = BookEntries::FiguresOfPlant(kind);
    SetSpriteAt("plantIcon/backblock/plantBase",
                DisplayAssets::GetPlantBaseSprite(PlantCellSlotBaseStyle::Golden, nullptr));
    ShowPicture(kind, PlantModel::MAX_GROWTH_STAGE_FOR_GROWN_UP, BookEntries::GrowsInItsWorld(kind));
    ShowFigures(figures);
    OfferLabTip(kind, figures.currency);
}

void PlantDetailRateElement::ShowSuperPlant(const PlantConfig& superKind) {
    const BookEntries::Figures figures = BookEntries::FiguresOfSuperPlant(superKind);
    // Without a collect level the badge reads 0 and the unknown mark takes the place of the
    // picture.
    const std::optional<int> level = BookEntries::CollectLevelOf(superKind);
    SetSpriteAt("plantIcon/backblock/plantBase",
                DisplayAssets::GetPlantBaseSprite(PlantConfig::GetCellSlotBaseStyleByLevel(superKind.Level),
                                                  nullptr));
    // superKind.Level picks the look of base, ring and badge; the number on the badge is the
    // collect level, a separate value.
    SetSpriteAt("plantIcon/backblock/border", DisplayAssets::GetVariationRingSprite(superKind.Level));
    SetSpriteAt("plantIcon/backblock/level", DisplayAssets::GetLevelIcon(superKind.Level));
    SetTextAt("plantIcon/backblock/level/Text", std::to_string(level.value_or(0)));
    ShowPicture(superKind, PlantModel::MAX_GROWTH_STAGE, level.has_value());
    ShowFigures(figures);
    OfferLabTip(superKind, figures.currency);
}

void PlantDetailRateElement::ShowPicture(const PlantConfig& kind, int growthStage, bool isKnown) {
    SetActiveAt("plantIcon/backblock/unknown", !isKnown);
    SetActiveAt("plantIcon/backblock/plantBase", isKnown);
    // The image of an unknown kind can keep its old contents, since its parent plantBase has just
    // been hidden.
    if (isKnown) {
        Child<PlantImageView>("plantIcon/backblock/plantBase/plant").Show(kind, growthStage);
    }
}

void PlantDetailRateElement::ShowFigures(const BookEntries::Figures& figures) {
    for (const char* icon : {"plantEffect/rateValue/Image", "plantEffect/capacityValue/Image"}) {
        SetSpriteAt(icon, DisplayAssets::GetCurrencyIconSprite(figures.currency));
    }
    SetTextAt("plantEffect/rateValue/Text", figures.rate);
    SetTextAt("plantEffect/rateAdditional", figures.rateAddition);
    SetTextAt("plantEffect/capacityValue/Text", figures.capacity);
    SetTextAt("plantEffect/capacityAdditional", figures.capacityAddition);
}

void PlantDetailRateElement::OfferLabTip(const PlantConfig& kind, CurrencyType currency) {
    const BookEntries::LabBonus bonus = BookEntries::EnergyBonusOf(kind.WorldId);
    // The tip explains an energy bonus, so a kind that makes another currency has none, and
    // neither has a world whose bonus is 0.
    const bool hasTip =
        BookEntries::GrowsInItsWorld(kind) && currency == CurrencyType::Energy && bonus.percent != 0;
    // Bound with or without a tip, holding the bonus as it was when the element was filled. The
    // bubble's place is read at the click instead, so it still fits after the page has scrolled.
    WhenClicked("plantEffect/tipsButton", [this, bonus, hasTip] {
        if (!hasTip) {
            return;
        }
        const BookTipsViewModel tip{bonus.name, bonus.description, fmt::format("+{}%", bonus.percent),
                                    Child("plantEffect/rateValue/Text").WorldPosition()};
        Send(MessageType::View_Book_ShowTips, {{"Model", tip}});
    });
}

} // namespace Tavrelo::Game
