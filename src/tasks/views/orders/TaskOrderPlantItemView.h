#pragma once

#include "engine/core/Params.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

struct TaskPlantSubOrder;

// One plant that an order asks for, and how many of them are ready. Its node takes the plant's id as its
// name, by which the tutorial finds it.
class TaskOrderPlantItemView : public BaseBehaviour {
public:
    // A plant that is not known shows as a question mark.
    void UpdateContents(const TaskPlantSubOrder& subOrder, bool isKnown, Action onClick);
    void OnClickForTutorial();
};

} // namespace Tavrelo::Game
