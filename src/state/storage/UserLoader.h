#pragma once

#include "state/rules/PlantModel.h"

#include <map>

namespace Tavrelo::Game {

struct UserModel;
struct WarehouseModel;
struct WorldModel;

// Puts one player's record together from the five tables, with one object for each plant id.
class UserLoader {
public:
    explicit UserLoader(std::string userId) : m_userId(std::move(userId)) {}

    // Null when there is no user row.
    std::shared_ptr<UserModel> Load();

private:
    static void CheckPurse(const UserModel& user);
    std::vector<std::shared_ptr<WorldModel>> LoadWorlds(const std::vector<std::string>& worldIds);
    void FillWarehouse(WarehouseModel& warehouse);
    void FillPositions(WorldModel& world);
    void FillVariationPlants(WorldModel& world);
    // Reads those rows that have not been read yet.
    void ReadPlants(const std::vector<std::string>& ids);
    PlantPtr FindPlant(const std::string& id) const;

    std::string m_userId;
    std::map<std::string, PlantPtr> m_plants;
};

} // namespace Tavrelo::Game
