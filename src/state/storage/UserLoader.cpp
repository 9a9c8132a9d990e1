/*
 * Rebuilds a player from the rows of the database and refuses a record that cannot be right. Load
 * reads the user row first, checks the purse, then adds energy, warehouse and worlds. The plants
 * pass through m_plants, so a plant named in several places becomes one shared object. Damage
 * shows as a DatabaseError, while a player with nothing saved gives null.
 */
#include "state/storage/UserLoader.h"

#include "collection/rules/WarehouseModel.h"
#include "engine/sql/Database.h"
#include "state/rules/UserModel.h"
#include "state/storage/DBController.h"
#include "worlds/rules/WorldModel.h"

#include <cmath>

namespace Tavrelo::Game {

std::shared_ptr<UserModel> UserLoader::Load() {
    const auto userRow = DBController::QueryFirst<DBUserModel>(m_userId);
    if (!userRow) {
        // The player's row is written with every save, so a file that holds worlds without it lost it.
        if (DBController::Count<DBWorldModel>(m_userId) > 0) {
            throw DatabaseError("The saved player has worlds but no record");
        }
        return nullptr;
    }
    auto user = std::make_shared<UserModel>();
    FillUserModelFromDBUserModel(*user, *userRow);
    CheckPurse(*user);
    // Without an energy row, or a warehouse row below, the new model keeps what it was constructed
    // with.
    if (const auto row = DBController::QueryFirst<DBEnergyModel>(m_userId)) {
        user->m_EnergyModel = GetEnergyModelFromDEnergyModel(*row);
    }
    if (const auto row = DBController::QueryFirst<DBWarehouseModel>(m_userId)) {
        user->m_WarehouseModel = GetWarehouseModelFromDBWarehouseModel(*row);
        FillWarehouse(*user->m_WarehouseModel);
    }
    // The worlds depend on worldIds, which the user row has filled in above.
    user->SetWorlds(LoadWorlds(user->worldIds));
    user->MendCurrentWorld();
    return user;
}

// No play earns or spends less than nothing, nor leaves the player owing, nor loses the energy and rubies
// that every player starts with: a purse that says so is damaged.
void UserLoader::CheckPurse(const UserModel& user) {
    if (!user.m_CurrencyProperty) {
        return;
    }
    for (const CurrencyType type : {CurrencyType::Energy, CurrencyType::Ruby}) {
        if (!user.m_CurrencyProperty->Quantities().contains(type)) {
            throw DatabaseError(fmt::format("The saved purse holds no {}", ToString(type)));
        }
    }
    // Rounding may leave a trace below zero, never a whole unit.
    constexpr double LEAST_POSSESSED = -0.5;
    for (const auto& [type, quantity] : user.m_CurrencyProperty->Quantities()) {
        const double earned = quantity.Earned;
        const double spent = quantity.Spent;
        // The finite check is needed because any comparison with NaN is false and would let it
        // through. With 10 earned, 10.3 spent leaves -0.3 and passes, while 11 spent leaves -1 and
        // throws.
        if (!std::isfinite(earned) || !std::isfinite(spent) || earned < 0 || spent < 0 ||
            earned - spent < LEAST_POSSESSED) {
            throw DatabaseError(
                fmt::format("The saved purse holds {} of {}, earned {} and spent {}, which no play "
                            "reaches",
                            earned - spent, ToString(type), earned, spent));
        }
    }
}

std::vector<WorldPtr> UserLoader::LoadWorlds(const std::vector<std::string>& worldIds) {
    // Rows of a record that this one replaced stay in the table, so the list of ids decides.
    std::vector<WorldPtr> worlds;
    for (const auto& row :
         DBController::QueryAll<DBWorldModel>(m_userId, worldIds.empty() ? nullptr : &worldIds)) {
        // The reference is to the world itself and not to its pointer in the vector, so it stays
        // good while the vector grows.
        WorldModel& world = *worlds.emplace_back(GetWorldModelFromDBWorldModel(row));
        if (!world.GetWorldConfig()) {
            throw DatabaseError(fmt::format("The saved world {} is of no known kind", world.Id));
        }
        FillPositions(world);
        FillVariationPlants(world);
    }
    if (worlds.empty()) {
        throw DatabaseError("The saved player has no world");
    }
    // Rows come back in no promised order, so each world is sorted by the place of its id in the
    // list: ids b, a put b first. With an empty list all places are equal, and the stable sort
    // keeps the order of the query.
    std::ranges::stable_sort(worlds, {},
                             [&](const WorldPtr& world) { return std::ranges::find(worldIds, world->Id); });
    return worlds;
}

void UserLoader::FillWarehouse(WarehouseModel& warehouse) {
    ReadPlants(warehouse.PlantIds);
    for (const std::string& id : warehouse.PlantIds) {
        // An id without a row is passed over, so Plants can be shorter than PlantIds.
        if (const PlantPtr plant = FindPlant(id)) {
            warehouse.Plants.push_back(plant);
        }
    }
}

void UserLoader::FillPositions(WorldModel& world) {
    ReadPlants(world.GetActiveUniquePlantIds());
    const bool hasAnyRow =
        std::ranges::any_of(world.PlantIds, [this](const auto& id) { return m_plants.contains(id); });
    world.Plants.clear();
    for (std::string& id : world.PlantIds) {
        const PlantPtr plant = FindPlant(id);
        // Plants must keep one entry for each id, as positions are indexes into it. A missing
        // plant therefore leaves a null plant in its place: p1, p2, p3 without a row for p2 give
        // p1, null, p3.
        world.Plants.push_back(plant ? plant : PlantModel::NullPlantModel());
        // The id is cleared only if some other plant of this world was found. When none was, the
        // ids stay as they were saved.
        if (!plant && hasAnyRow) {
            id = PlantModel::PLANT_ID_NullPlantModel;
        }
    }
    for (const auto& [position, id] : world.PlantedVariationPlantIds) {
        // Saved positions may lie outside the world: with 9 plants, 0 to 8 are taken and the rest
        // ignored.
        if (position >= 0 && position < std::ssize(world.Plants)) {
            world.PlantedVariationPlants[position] = world.Plants[position];
        }
    }
}

void UserLoader::FillVariationPlants(WorldModel& world) {
    std::vector<std::string> ids;
    for (const auto& [order, id] : world.VariationPlantIds) {
        ids.push_back(id);
    }
    ReadPlants(ids);
    for (const auto& [order, id] : world.VariationPlantIds) {
        // An order whose plant has no row gets no entry here, though its id stays in
        // VariationPlantIds.
        if (const PlantPtr plant = FindPlant(id)) {
            world.VariationPlants[order] = plant;
        }
    }
}

void UserLoader::ReadPlants(const std::vector<std::string>& ids) {
    for (const DBPlantModel& row : DBController::QueryAll<DBPlantModel>(m_userId, &ids)) {
        // An object already made must stay, because a world or the warehouse may hold it.
        // Replacing it would leave two objects for one plant, and changes to one would not show in
        // the other.
        if (!m_plants.contains(row.Id())) {
            m_plants[row.Id()] = GetPlantModelFromDBPlantModel(row);
        }
    }
}

// Looks only at what ReadPlants has taken in, so that must be called first for the ids in
// question.
PlantPtr UserLoader::FindPlant(const std::string& id) const {
    const auto found = m_plants.find(id);
    return found == m_plants.end() ? nullptr : found->second;
}

} // namespace Tavrelo::Game
