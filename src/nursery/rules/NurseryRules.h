#pragma once

#include "engine/core/Params.h"
#include "nursery/rules/TaskPlantsAlertController.h"
#include "state/rules/PlantModel.h"

namespace Tavrelo::Game {

struct TaskOrderModel;

// What the buttons of the nursery and of the order alerts do.
namespace NurseryRules {

// Puts a collected super plant on the first free position of its world, with an empty store. A toast says
// why when it already stands somewhere or there is no room.
bool PlantSuperPlant(const PlantPtr& plant);
void PlantForOrder(const std::vector<NurseryCard>& cards);
// Shows a waiting order's plants for a ticket or a video. The callback runs only if that happened.
void RevealOrder(std::shared_ptr<TaskOrderModel> order, Action revealed);

void ExplainNoRoom(const std::string& worldId);

} // namespace NurseryRules

} // namespace Tavrelo::Game
