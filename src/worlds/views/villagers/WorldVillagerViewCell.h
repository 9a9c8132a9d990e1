#pragma once

#include "framework/Namespaces.h"
#include "ui/lists/CollectionViewCell.h"

#include <string>

namespace Tavrelo::Game {

struct WorldVillagerViewModel {
    std::string lockName;
    std::string villageName;
    // No villager of the world may work.
    bool isLock = false;
    bool isNew = false;
    bool isSelect = false;
    std::string worldConfigID;
    // A finished trip waits there.
    bool hasCompleted = false;
};

// The tile of one world's village.
class WorldVillagerViewCell : public CollectionViewCell {
public:
    void UpdateContents(const WorldVillagerViewModel& village);
};

} // namespace Tavrelo::Game
