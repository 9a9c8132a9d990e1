#pragma once

#include "engine/core/FieldsFwd.h"

#include <string>

namespace Tavrelo::Game {

struct GiftPackConfig;

// How often the player has bought one gift pack.
struct GiftPackModel {
    std::string packId;
    // A weekly pack's count starts again each week.
    int purchaseCount = 0;
    int purchaseTimes = 0;

    static const FieldTable<GiftPackModel>& Fields();

    // Null for an id that the table does not hold.
    const GiftPackConfig* GetConfig() const;
};

} // namespace Tavrelo::Game
