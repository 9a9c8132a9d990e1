#include "nursery/rules/TaskPlantsAlertController.h"

#include "app/rules/AppContext.h"
#include "engine/core/Statics.h"
#include "worlds/rules/WorldConfigDatabase.h"

namespace Tavrelo::Game {

TaskPlantsAlertController& TaskPlantsAlertController::Instance() {
    return Static<TaskPlantsAlertController>();
}

TaskPlantsAlertController::TaskPlantsAlertController() {
    ResetTabBuffer();
}

void TaskPlantsAlertController::ResetTabBuffer() {
    for (const WorldConfig& world : AppContext::Instance().GetWorldConfigDatabase().GetAllWorldConfigs()) {
        TotalTabPlantsCount[world.Id] = 0;
    }
}

} // namespace Tavrelo::Game
