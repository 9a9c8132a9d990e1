/*
 * Fills and places the store's tip, which has three sub-panels: one for a package, one for a super
 * plant and one for versatile chips. Each Update method writes the texts of its own sub-panel and
 * then calls Present, which hides the others, fits the content's size, places the tip and
 * announces it. The helpers above them turn plant data into the texts and coins of the rows.
 */
#include "nursery/views/store/KnapsyStoreTipsView.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/text/CaseText.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "nursery/views/TipPlacement.h"
#include "nursery/views/store/KnapsyStorePackageCellView.h"
#include "state/rules/CurrencyRate.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldModel.h"
#include "worlds/views/SeedsCell.h"

namespace Tavrelo::Game {
namespace {

// The store's shelf, under the page: a tip stays within what shows of it.
constexpr const char* STORE_LIST = "root/bottle/bg_bottle/shadow/content/TabBarViewController/Contents/"
                                   "content_3/store_content/CollectionView";

// These counts only feed the description text, so they must match what the packages really give.
constexpr int CHIPS_IN_SMALL_PACKAGE = 7;
constexpr int CHIPS_IN_BIG_PACKAGE = 9;

std::string ChipsStillNeededText(const PlantConfig& kind, const WorldModel& world) {
    const PlantPtr plant = world.GetVariationPlant(kind.Order);
    if (!plant) {
        // The world has no such plant yet, so the full need is read from the database, counted
        // from stage 0.
        return std::to_string(
            PlantConfigDatabase::GetVariationPlantNeededChipsCount(kind.Order, 0, kind.WorldLevel));
    }
    return plant->IsVariationChipsFullyCollected()
               ? Tr("dish.variant.plant.chips.collect.fullcollected")
               : std::to_string(plant->GetRemainNeedCollectVariationChipsCount());
}

// The rate in the unit of its currency, written the same way in every language.
std::string RateText(const CurrencyRate& perSecond, CurrencyType currency) {
    // Rates come per second and are scaled to a readable unit: 0.5 per second becomes 30 per
    // minute. Purple gems are given by the hour and rubies by the day.
    const auto [rate, unit] = [&]() -> std::pair<CurrencyRate, const char*> {
        switch (currency) {
        case CurrencyType::Purplegem:
            return {CurrencyRate::ConvertRateFromSecondToHour(perSecond), "hour"};
        case CurrencyType::Ruby:
            return {CurrencyRate::ConvertRateFromSecondToDay(perSecond), "day"};
        default:
            return {CurrencyRate::ConvertRateFromSecondToMinute(perSecond), "min"};
        }
    }();
    // The number is that of the first currency enabled in the rate, while the parameter only picks
    // the unit. A rate with no currency reads 0.
    const auto types = rate.enabledCurrencyTypes();
    return fmt::format("{}/{}", CustomDouble(types.empty() ? 0 : rate[types.front()]->rateValue).ToString(),
                       unit);
}

// The rate and limit rows carry the small coin of the super plant's rarity.
Sprite RarityCoin(int level) {
    // Chosen by the plant's level, not by the currency of the rate; levels that are neither common
    // nor rare get the diamond.
    switch (PlantConfig::GetCellSlotBaseStyleByLevel(level)) {
    case PlantCellSlotBaseStyle::Variation_Common:
        return Sprite::Load("ui_common_sheets/icon_energy_tiny");
    case PlantCellSlotBaseStyle::Variation_Rare:
        return Sprite::Load("ui_common_sheets/icon_purplegem_tiny");
    default:
        return Sprite::Load("ui_common_sheets/icon_diamond_tiny");
    }
}

} // namespace

LUMFERN_COMPONENT(KnapsyStoreTipsView);

void KnapsyStoreTipsView::UpdateTips(int level, Vec2 position, const PlantConfig& plant1,
                                     const PlantConfig& plant2) {
    const bool isSmall = level == KnapsyStorePackageCellView::SMALL_PACKAGE_LEVEL;
    SetTextAt("content/tips/title", KnapsyStorePackageCellView::PackageName(level));
    SetTextAt("content/tips/bg_desc/desc",
              Tr("dish.plantstore.tips", isSmall ? CHIPS_IN_SMALL_PACKAGE : CHIPS_IN_BIG_PACKAGE));
    // Both halves of the package tip are filled the same way, first the plant and then its rate.
    const auto showPlant = [this](std::string_view path, const PlantConfig& plant) {
        Child<SeedsCell>(path).UpdateSeedsCell(plant, false);
        Child<SeedsCell>(path).UpdateSeedsCellRate(plant);
    };
    showPlant("content/tips/bottom/left", plant1);
    showPlant("content/tips/bottom/right", plant2);
    Present("tips", position);
}

void KnapsyStoreTipsView::UpdateSeedsTips(Vec2 position, const PlantConfig& superPlantConfig) {
    const PlantConfig& kind = superPlantConfig;
    const WorldPtr world = Player().GetWorldModelForId(kind.WorldId);
    // Without the world's model the tip is neither filled nor presented, and what was shown before
    // stays.
    if (!world) {
        return;
    }
    const std::string rows = "content/seedstips/bg_desc/";
    // The base rate decides the currency, which then sets the unit of the current rate and picks
    // the limit. The kind must have at least one currency enabled.
    const CurrencyType currency = kind.BaseCurrencyRate.enabledCurrencyTypes().at(0);
    SetTextAt("content/seedstips/title", kind.Name());
    SetTextAt(rows + "chips/value", ChipsStillNeededText(kind, *world));
    SetTextAt(rows + "rarity/value", UpperCaseText(Tr(UserContext::GetVariationPlantLevelKey(kind.Level))));
    SetTextAt(rows + "rate/value", RateText(kind.CurrentCurrencyRate, currency));
    SetTextAt(rows + "limit/value", kind.GetMaxCurrencyLimit(currency).ToString());
    for (const char* icon : {"rate/value/Image", "limit/value/Image"}) {
        SetSpriteAt(rows + icon, RarityCoin(kind.Level));
    }
    Present("seedstips", position);
}

void KnapsyStoreTipsView::UpdateVersatileTips(Vec2 position, PlantCellSlotBaseStyle style) {
    // Turns the style into a level that counts from 1, as the key lookup takes a level: Common
    // gives 1, and a style one step above it gives 2. This needs the variation styles to stay
    // consecutive in the enum, starting with Common.
    const int rarity = 1 + ToInt(style) - ToInt(PlantCellSlotBaseStyle::Variation_Common);
    SetTextAt("content/versatile/rarity/value",
              UpperCaseText(Tr(UserContext::GetVariationPlantLevelKey(rarity))));
    Present("versatile", position);
}

// The name must be that of a direct child of the content node, as it is used both to switch the
// panels and to find the size.
void KnapsyStoreTipsView::Present(std::string_view subPanel, Vec2 position) {
    Node& content = Child("content");
    for (Node* panel : content.Children()) {
        panel->SetActive(panel->Name() == subPanel);
    }
    // The sub-panels differ in size, so the content takes that of the chosen one before the tip is
    // placed.
    content.SetSize(content.Child(subPanel).Size());
    // No extra offset is given. The area comes from the store's list, which is looked up under
    // this node's parent, so the tip has to stay a sibling of that tree.
    PlaceTipAtCard(GetNode(), position, {}, TipAreaOver(GetNode().Parent()->Child(STORE_LIST)));
    Send(MessageType::View_Dish_DisplayStoreTips);
}

} // namespace Tavrelo::Game
