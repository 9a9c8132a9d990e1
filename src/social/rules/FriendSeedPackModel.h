#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/FieldsFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavrelo::Game {

// A resident: the villager of one world, to whom friends send explorers.
struct FriendSeedPackModel {
    static constexpr const char* SleepStatus = "sleep";
    static constexpr const char* AwakeStatus = "awake";
    // The resident is at home from this time on.
    DateTime returnTime;
    // Visits since its owner last woke it.
    int sendTimes = 0;
    std::string status;

    static const FieldTable<FriendSeedPackModel>& Fields();
};

// Entry i belongs to the world of order i + 1.
using ResidentList = std::vector<std::shared_ptr<FriendSeedPackModel>>;

} // namespace Tavrelo::Game
