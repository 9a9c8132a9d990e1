#pragma once

#include "engine/core/FieldsFwd.h"

#include <string>

namespace Tavrelo::Game {

struct PassTaskConfig;

// One task of the player's season. A claimed task stays in the list until the next refresh.
struct PassTaskModel {
    std::string taskId;
    int progress = 0;
    int requirement = 0;
    int point = 0;
    bool claimed = false;

    const PassTaskConfig* GetConfig() const;

    static const FieldTable<PassTaskModel>& Fields();
};

} // namespace Tavrelo::Game
