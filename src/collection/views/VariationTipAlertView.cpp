/*
 * Shows a bubble about one super plant, in one of two forms. With a plant model it tells what the
 * next collect level brings and sells single chips for versatile ones; without a model it shows
 * question marks, and its button leads to a guide. UpdateContents picks the form and runs at each
 * opening and after each purchase, so the bubble always follows the model's present state.
 */
#include "collection/views/VariationTipAlertView.h"

#include "collection/rules/VariationRates.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/text/CaseText.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "nursery/views/TipPlacement.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "tasks/views/TutorialGuidePage.h"

namespace Tavrelo::Game {
namespace {

const std::string SUPER_TIP = "root/content/content/";
// Built from the string above, so it must stay below it: within one file such constants are set up
// in the order written.
const std::string SUPER_TIP_ROWS = SUPER_TIP + "DescBg/";

// By rarity: what the plant produces, and the versatile chip that buys one of its chips.
constexpr const char* RATE_ICONS[] = {"ui_common_sheets/icon_energy_tiny",
                                      "ui_common_sheets/icon_purplegem_tiny",
                                      "ui_common_sheets/icon_diamond_tiny"};
constexpr const char* EXCHANGED_CHIP_ICONS[] = {"ui_common_sheets/icon_debris_blue",
                                                "ui_common_sheets/icon_debris_orange",
                                                "ui_common_sheets/icon_debris_purple"};

} // namespace

LUMFERN_COMPONENT(VariationTipAlertView);

// A null plantModel means the player has no chips of this plant. Only the address of the config is
// kept, so the config must live as long as the bubble can use it.
void VariationTipAlertView::ShowTipAlert(Vec2 position, PlantPtr plantModel, const PlantConfig& plantConfig) {
    m_plantModel = std::move(plantModel);
    // Both members are set before UpdateContents, which reads them.
    m_plantConfig = &plantConfig;
    // The bubble stays within what shows of the tab's list of super plants, beside it in the tab.
    PlaceTipAtCard(Child("root"), position, {}, TipAreaOver(GetNode().Parent()->Child("CollectionView")));
    GetNode().SetActive(true);
    UpdateContents();
}

void VariationTipAlertView::OnCreate() {
    // A tap on the view itself, outside the hint button, hides the bubble.
    WhenClicked("", &VariationTipAlertView::HideTipAlert);
    WhenClicked(SUPER_TIP + "Hint/Button", &VariationTipAlertView::OnHintButtonClicked);
}

void VariationTipAlertView::UpdateContents() {
    // Turns the level, 1 to 3, into an index from 0: level 2 gives 1, the purple gem icon. Levels
    // outside that range take the nearest icon.
    const int rarity = std::clamp(m_plantConfig->Level, 1, 3) - 1;
    for (const char* icon : {"Ability_count/value/Image", "Limit_count/value/Image"}) {
        SetSpriteAt(SUPER_TIP_ROWS + icon, Sprite::Load(RATE_ICONS[rarity]));
    }
    SetTextAt(SUPER_TIP_ROWS + "Level_count/value",
              UpperCaseText(Tr(UserContext::GetVariationPlantLevelKey(m_plantConfig->Level))));
    // The hint button has two faces: a text when the plant is unknown, or the chip icon and price
    // when it can be bought for.
    const bool hasChips = m_plantModel != nullptr;
    SetActiveAt(SUPER_TIP + "Hint/Button/Text", !hasChips);
    for (const char* shownWithChips : {"Hint/Button/Value", "Hint/Button/Image", "Effective"}) {
        SetActiveAt(SUPER_TIP + shownWithChips, hasChips);
    }
    if (m_plantModel) {
        ShowNextLevel();
    } else {
        ShowUnknown();
    }
}

// Only what depends on the player's chips is hidden. The rarity and the currency icons come from
// the config, so UpdateContents fills them in for both forms.
void VariationTipAlertView::ShowUnknown() {
    SetTextAt(SUPER_TIP + "TitleText", Tr("dish.choose.unknown.title"));
    SetTextAt(SUPER_TIP_ROWS + "NeedCollect_count/value", "?");
    SetTextAt(SUPER_TIP_ROWS + "Ability_count/value", "?/?");
    SetTextAt(SUPER_TIP_ROWS + "Limit_count/value", "?");
}

void VariationTipAlertView::ShowNextLevel() {
    const PlantConfig& kind = *m_plantConfig;
    const int level = m_plantModel->variationCollectLevel;
    const bool isComplete = m_plantModel->IsVariationChipsFullyCollected();
    // At level 0 the plant is not won yet, so the title speaks of winning it instead of the next
    // level. A complete plant has neither step, and its own title takes over.
    const char* nextStep = level > 0 ? "dish.var.next.level" : "dish.variant.plant.chips.collect.active";
    SetTextAt(SUPER_TIP + "TitleText", Tr(isComplete ? "dish.var.full.level" : nextStep));
    SetTextAt(SUPER_TIP_ROWS + "NeedCollect_count/value",
              isComplete ? Tr("dish.variant.plant.chips.collect.fullcollected")
                         : std::to_string(m_plantModel->GetRemainNeedCollectVariationChipsCount()));

    const CurrencyRate rate =
        VariationRates::GetVariationCurrencyRate(kind, isComplete ? level : level + 1, kind.WorldLevel);
    // The rows show a single currency, the first that the rate enables, so the rate must enable at
    // least one.
    const CurrencyType currency = rate.enabledCurrencyTypes().at(0);
    SetTextAt(SUPER_TIP_ROWS + "Ability_count/value",
              VariationRates::GetVariationCurrencyRateFriendlyString(rate, currency));
    // The limit is worked out from the same rate as the row above, so the two rows describe the
    // same level.
    SetTextAt(SUPER_TIP_ROWS + "Limit_count/value", kind.GetMaxCurrencyLimit(rate[currency]).ToString());

    const int cost = UserContext::GetVersatileChipsCost(PlantConfig::GetCellSlotBaseStyleByLevel(kind.Level));
    SetTextAt(SUPER_TIP + "Effective",
              Tr("dish.variant.plant.versatile.effective", "<color=#995B2C>+1</color>"));
    SetSpriteAt(SUPER_TIP + "Hint/Button/Image", Sprite::Load(EXCHANGED_CHIP_ICONS[kind.Level - 1]));
    SetTextAt(SUPER_TIP + "Hint/Button/Value", std::to_string(cost));
}

void VariationTipAlertView::OnHintButtonClicked() {
    if (!m_plantModel) {
        // Hidden first, so the bubble is not left open behind the guide.
        HideTipAlert();
        TutorialGuidePage::OpenTutorialGuidePage(TutorialGuideType::Villager);
        return;
    }
    Player().ExchangeVersatileChips(
        PlantConfig::GetCellSlotBaseStyleByLevel(m_plantConfig->Level), *m_plantModel, Guard(this, [this] {
            // Runs only after a chip was bought. The message lets listeners reload, and the bubble
            // then refreshes itself and stays open, so another chip can be bought at once.
            Send(MessageType::View_DishVariationChoose_Forereload, {{"Active", true}});
            UpdateContents();
        }));
}

} // namespace Tavrelo::Game
