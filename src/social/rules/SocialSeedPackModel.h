#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/FieldsFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavrelo::Game {

// An explorer that the player has sent to a friend's resident.
struct SocialSeedPackModel {
    DateTime finishTime;
    // The seed bag, drawn when the explorer left; empty when the trip brings nothing.
    std::string ingrediantConfigId;
    std::string friendUserID;
    int worldOrder = 0;

    static const FieldTable<SocialSeedPackModel>& Fields();
};

using ExplorerPtr = std::shared_ptr<SocialSeedPackModel>;
using ExplorerList = std::vector<ExplorerPtr>;

} // namespace Tavrelo::Game
