/*
 * Tracks one power-up's level and items and turns them into a factor through its config row. A
 * record without a row counts as fully reached and gives factor 0.
 */
#include "lab/rules/LabPowerupModel.h"

#include "app/rules/AppContext.h"
#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

namespace {

// Levels past the end of a row's table use its last entry.
template <typename T>
T EntryForLevel(const std::vector<T>& entries, int level) {
    // The table must not be empty. An epic row has seven quantities, so level 8 reads the seventh.
    return entries[std::clamp(level, 1, static_cast<int>(entries.size())) - 1];
}

} // namespace

const LabPowerupConfig* LabPowerupModel::config() const {
    // Factors are asked for all the time, by every rate and timer.
    if (!m_Config || m_Config->configId != configId) {
        // Looked up again when the id has changed, or while no row has been found.
        m_Config = AppContext::Instance().GetLabPowerupConfigByID(configId);
    }
    return m_Config;
}

bool LabPowerupModel::IsFullyReached() const {
    // Seven quantities mean eight levels, so level 8 is the last: 8 > 7.
    return !config() || powerupLevel > std::ssize(config()->NeededQuantities);
}

int LabPowerupModel::neededQuantityToNextLevel() const {
    return config() ? EntryForLevel(config()->NeededQuantities, powerupLevel) : 0;
}

float LabPowerupModel::LevelProgress() const {
    return IsFullyReached() ? 1 : float(currentQuantity) / float(neededQuantityToNextLevel());
}

float LabPowerupModel::GetCurrentRewardFactor() const {
    return IsOwned() && config() ? EntryForLevel(config()->RewardQuantities, powerupLevel) : 0.0f;
}

float LabPowerupModel::GetNextRewardFactor() const {
    // An unowned power-up is at level 1 already, so its next factor is the first entry and not the
    // second.
    return config() ? EntryForLevel(config()->RewardQuantities, IsOwned() ? powerupLevel + 1 : 1) : 0.0f;
}

void LabPowerupModel::AddItems(int quantity) {
    currentQuantity += quantity;
    // Eight items at level 1 pay 2, then 5, and leave 1 at level 3. At the last level the surplus
    // just piles up.
    while (!IsFullyReached() && currentQuantity >= neededQuantityToNextLevel()) {
        currentQuantity -= neededQuantityToNextLevel();
        ++powerupLevel;
    }
}

const FieldTable<LabPowerupModel>& LabPowerupModel::Fields() {
    static const FieldTable<LabPowerupModel> fields{
        {"configId", &LabPowerupModel::configId},
        {"powerupLevel", &LabPowerupModel::powerupLevel},
        {"currentQuantity", &LabPowerupModel::currentQuantity},
        {"showNew", &LabPowerupModel::showNew},
    };
    return fields;
}

} // namespace Tavrelo::Game
