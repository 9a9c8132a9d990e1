/*
 * Fills one plant slot of an order row with a fully grown plant card, its progress and a tap
 * action supplied by the row. An unknown plant uses the same card, with its pictures hidden and
 * its texts replaced by question marks.
 */
#include "tasks/views/orders/TaskOrderPlantItemView.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "state/rules/PlantModel.h"
#include "state/views/BasePlantElementView.h"
#include "tasks/rules/TaskOrderModel.h"
#include "ui/widgets/RichText.h"

namespace Tavrelo::Game {
namespace {

constexpr std::string_view ORDERED_PLANT_CARD = "content/TaskOrder_PlantElementView_Child";

} // namespace

LUMFERN_COMPONENT(TaskOrderPlantItemView)
    .Method("OnClickForTutorial", &TaskOrderPlantItemView::OnClickForTutorial);

void TaskOrderPlantItemView::UpdateContents(const TaskPlantSubOrder& subOrder, bool isKnown, Action onClick) {
    GetNode().SetName(subOrder.PlantConfigId);
    auto& card = Child<BasePlantElementView>(ORDERED_PLANT_CARD);
    card.UpdateContents(
        {.plantConfig = AppContext::Instance().GetPlantConfigForConfigId(subOrder.PlantConfigId),
         .growthStage = PlantModel::MAX_GROWTH_STAGE_FOR_GROWN_UP,
         .addButtonEnabled = true});
    // All three switches are set in both cases, since a reused slot may have shown the other kind
    // of plant before.
    card.IconImage().GetNode().SetActive(isKnown);
    card.baseImage().GetNode().SetActive(isKnown);
    card.Child("WhiteBoard/ImageAdvertise").SetActive(!isKnown);
    WhenClicked(fmt::format("{}/WhiteBoard", ORDERED_PLANT_CARD), std::move(onClick));

    if (isKnown) {
        SetTextAt("content/progress",
                  RichText::Progress(subOrder.ProgressQuantity, subOrder.PlantQuantity, !subOrder.IsShort()));
    } else {
        // Has to come after card.UpdateContents, which fills the card from the plant's real config
        // even when the plant is unknown.
        card.NameText().SetText(Tr("task.order.unknown"));
        SetTextAt("content/progress", "?/?");
    }
}

void TaskOrderPlantItemView::OnClickForTutorial() {
    Child<BasePlantElementView>(ORDERED_PLANT_CARD).AddButton().onClick.Raise();
}

} // namespace Tavrelo::Game
