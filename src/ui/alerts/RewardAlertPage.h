#pragma once

#include "engine/core/Params.h"

namespace Tavrelo::Game {

// A choice of two buttons that may show a reward beside them. The caller's actions close it.
class RewardAlertPage {
public:
    // Takes "Title", "Detail", "LeftText", "LeftAction", "RightText" and "RightAction", and for a reward
    // "CurrencyType" and "CurrencyCount".
    static void Open(Params params);
    static void OnCloseClicked();
};

} // namespace Tavrelo::Game
