#pragma once

#include "engine/core/FieldsFwd.h"
#include "lab/rules/LabPowerupConfig.h"

namespace Tavrelo::Game {

// The player's progress on one power-up.
struct LabPowerupModel {
    std::string configId;
    int powerupLevel = 1;
    // Items collected towards the next level.
    int currentQuantity = 0;
    bool showNew = false;

    // Null for a power-up that is no longer in the table.
    const LabPowerupConfig* config() const;

    // The first item already gives the first level's factor.
    bool IsOwned() const { return powerupLevel > 1 || currentQuantity > 0; }
    bool IsFullyReached() const;
    int neededQuantityToNextLevel() const;
    // Towards the next level, from 0 to 1; 1 at the last.
    float LevelProgress() const;
    float GetCurrentRewardFactor() const;
    float GetNextRewardFactor() const;

    // Adds items and takes every level that they pay for, and tells nobody: see MakePowerupEarnQuantity.
    void AddItems(int quantity);

    static const FieldTable<LabPowerupModel>& Fields();

private:
    mutable const LabPowerupConfig* m_Config = nullptr;
};

} // namespace Tavrelo::Game
