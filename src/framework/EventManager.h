#pragma once

#include "engine/core/Color.h"
#include "framework/MonoSingleton.h"

#include <functional>

namespace Tavrelo::Framework {

// A hook for a colour picker: whoever shows one may raise onSelectColor with the colour that was chosen.
// The game itself neither raises it nor listens to it.
class EventManager : public MonoSingleton<EventManager> {
public:
    std::function<void(Color)> onSelectColor;
};

} // namespace Tavrelo::Framework
