#pragma once

#include "framework/Namespaces.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

struct TaskOrderModel;

// A place that is still locked.
class TaskOrderEmptyCellView : public CollectionViewCell {
public:
    void UpdateContents(const TaskOrderModel& order);
};

} // namespace Tavrelo::Game
