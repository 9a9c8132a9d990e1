/*
 * Paints one plant card from its view model and hands its taps to callbacks given by the owner.
 * UpdatePlantElementView first lets the base view fill the common parts, then switches the extra
 * nodes by card type and count, and last sets tint and opacity. That order matters, because the
 * later steps overwrite what the earlier ones wrote.
 */
#include "nursery/views/planting/DishChoosePlantElementView.h"

#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "nursery/rules/TaskPlantsAlertController.h"
#include "state/rules/CurrencyRate.h"
#include "state/rules/CustomDouble.h"
#include "state/rules/PlantConfig.h"

namespace Tavrelo::Game {

namespace {

// The card writes its unit the same way in every language.
std::string EnergyRateText(const PlantConfig& kind) {
    // A kind without an energy rate is written as 0/min.
    const std::optional<Rate> energy = kind.GetCurrencyCurrentRateEachMinute()[CurrencyType::Energy];
    return fmt::format("<color=#214177>{}/min</color>",
                       CustomDouble(energy ? energy->rateValue : 0).ToString());
}

} // namespace

LUMFERN_COMPONENT(DishChoosePlantElementView);

void DishChoosePlantElementView::WhenTapped(std::function<void()> onCard, std::function<void()> onRemove) {
    WhenClicked("WhiteBoard", onCard);
    // The callback is copied for the board first and moved only at its last use here.
    WhenClicked("WhiteBoard/PlantImageView/LockedImage", std::move(onCard));
    WhenClicked("WhiteBoard/PlantImageView/RemoveButton", std::move(onRemove));
}

void DishChoosePlantElementView::UpdatePlantElementView(const DishChoosePlantItemCellViewModel& card,
                                                        bool showPrice) {
    using enum DishChoosePlantItemCellType;
    const PlantConfig& kind = *card.GetPlantConfig();
    UpdateContents({
        .style =
            showPrice ? BasePlantElementViewStyle::EnergyPriceStyle : BasePlantElementViewStyle::IconOnly,
        .plantConfig = &kind,
        .growthStage = 1,
        .growthStageText = card.QuantityString(),
        .priceText = EnergyRateText(kind),
        .addButtonEnabled = card.Type != LOCKED,
        .removeButtonEnabled = card.Count() > 0,
    });
    IconImage().GetNode().SetActive(card.Type != DISPOSSESSED);
    SetActiveAt("WhiteBoard/UnknownImage", card.Type == DISPOSSESSED);
    SetActiveAt("WhiteBoard/PlantImageView/LockedImage", card.Type == LOCKED);
    SetActiveAt("WhiteBoard/Chosen", card.Count() > 0);
    BottomTipTransform().SetActive(card.Type == UNLOCKED || card.Type == UNDISCOVER);
    if (card.Type == DISPOSSESSED) {
        NameText().SetText(Tr("dish.choose.unknown"));
    }
    const bool hasRoom = TaskPlantsAlertController::Instance().CheckEnoughLocation(kind.WorldId);
    // An unlocked kind is bright only while its world has room; locked and dispossessed ones are
    // always bright, and an undiscovered one is always grey.
    SetCellHighlighted(card.Type == UNLOCKED ? hasRoom : card.Type != UNDISCOVER);
    // A locked kind shows its plant under the lock without the card behind it.
    Color board = WhiteBoardImage().GetColor();
    // The colour is read back after SetCellHighlighted, so its tint stays and only the alpha
    // changes. Writing 1 for the other types brings the board back when a view that showed a
    // locked kind is given another.
    board.a = card.Type == LOCKED ? 0.0f : 1.0f;
    WhiteBoardImage().SetColor(board);
}

void DishChoosePlantElementView::SetCellHighlighted(bool highlighted) {
    const Color color = highlighted ? Color::White() : Color::FromRgb(0x808080);
    IconImage().SetColor(color);
    WhiteBoardImage().SetColor(color);
    BottomCurrencyImage().SetColor(color);
    SetColorAt("WhiteBoard/UnknownImage", color);
}

} // namespace Tavrelo::Game
