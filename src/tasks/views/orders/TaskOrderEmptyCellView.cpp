/*
 * Writes into a locked row the order's remaining count towards unlocking the place, as the
 * argument of a localized sentence.
 */
#include "tasks/views/orders/TaskOrderEmptyCellView.h"

#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "tasks/rules/TaskOrderModel.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TaskOrderEmptyCellView);

void TaskOrderEmptyCellView::UpdateContents(const TaskOrderModel& order) {
    SetTextAt("content/Text", Tr("task.order.unlock", order.RemainNeedProcessPlantToUnlockThisOrderPlace));
}

} // namespace Tavrelo::Game
