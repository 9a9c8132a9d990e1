#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Game {

// The state of an order place. Each waiting type opens as the type before it.
LUMFERN_ENUM(TaskOrderType, None, Empty, Normal, Normal_Waiting, High_Normal, Hight_Waiting, Advertise_Normal,
             Advertise_Waiting, WitheredPlantOrder, WitheredPlantOrder_Waiting);

// The type under which an order can be submitted; every other type stays as it is.
constexpr TaskOrderType OpenTypeOf(TaskOrderType type) {
    switch (type) {
    case TaskOrderType::Normal_Waiting:
        return TaskOrderType::Normal;
    case TaskOrderType::Hight_Waiting:
        return TaskOrderType::High_Normal;
    case TaskOrderType::Advertise_Waiting:
        return TaskOrderType::Advertise_Normal;
    case TaskOrderType::WitheredPlantOrder_Waiting:
        return TaskOrderType::WitheredPlantOrder;
    default:
        return type;
    }
}

} // namespace Tavrelo::Game
