/*
 * Holds what a visit shows of a friend and picks the world and the resident to act on. Worlds puts
 * in a first world when the list is empty, and the searches by id and for a free resident go
 * through it, so they have at least one world to look at. A config's Level ties the parts
 * together: both the resident and the explorer sent there are found by it.
 */
#include "social/rules/FriendDetailModel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Log.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

namespace {

constexpr const char* FIRST_VISITED_WORLD = "world_greenbelt";

} // namespace

// The worlds are left out: every visit brings its own.
const FieldTable<FriendDetailModel>& FriendDetailModel::Fields() {
    // The texts name the fields apart from the members, and the two can differ, as
    // m_seedPackInfoV2 and seedPackInfoV2 do.
    static const FieldTable<FriendDetailModel> fields{
        {"userID", &FriendDetailModel::userID},
        {"userLevel", &FriendDetailModel::userLevel},
        {"userName", &FriendDetailModel::userName},
        {"userProfileImage", &FriendDetailModel::userProfileImage},
        {"discoveredPlantsCount", &FriendDetailModel::discoveredPlantsCount},
        {"unlockedWorldsCount", &FriendDetailModel::unlockedWorldsCount},
        {"variationCollectCount", &FriendDetailModel::variationCollectCount},
        {"is_collectAllCurrencyButton_Possessed", &FriendDetailModel::is_collectAllCurrencyButton_Possessed},
        {"is_collectPurplegemButton_Possessed", &FriendDetailModel::is_collectPurplegemButton_Possessed},
        {"lastLoginDate", &FriendDetailModel::lastLoginDate},
        {"EquipedZavirovaVkin", &FriendDetailModel::EquipedZavirovaVkin},
        {"EquipedAmethystTreeSkin", &FriendDetailModel::EquipedAmethystTreeSkin},
        {"m_seedPackInfoV2", &FriendDetailModel::seedPackInfoV2},
        {"m_CurrentWorldId", &FriendDetailModel::m_CurrentWorldId},
    };
    return fields;
}

const FriendDetailModel::WorldList& FriendDetailModel::Worlds() {
    if (m_Worlds.empty()) {
        m_Worlds.push_back(std::make_shared<WorldModel>(FIRST_VISITED_WORLD));
    }
    return m_Worlds;
}

std::shared_ptr<WorldModel> FriendDetailModel::FindWorldForId(const std::string& id) {
    const auto found = std::ranges::find(Worlds(), id, &WorldModel::Id);
    return found != m_Worlds.end() ? *found : nullptr;
}

const std::string& FriendDetailModel::CurrentWorldId() {
    if (m_CurrentWorldId.empty()) {
        // Reads m_Worlds directly, so no world is added: an empty list and a single world both
        // give the first visited world, while three give the third. The choice is then kept, even
        // if the list changes later.
        m_CurrentWorldId = m_Worlds.size() > 1 ? m_Worlds.back()->ConfigId : FIRST_VISITED_WORLD;
    }
    return m_CurrentWorldId;
}

std::shared_ptr<FriendSeedPackModel> FriendDetailModel::FindResident(int worldOrder) const {
    // World orders count from 1: with three residents, order 3 reads index 2, while 0 and 4 give
    // null.
    return worldOrder >= 1 && worldOrder <= std::ssize(seedPackInfoV2) ? seedPackInfoV2[worldOrder - 1]
                                                                       : nullptr;
}

std::optional<std::string> FriendDetailModel::FindMaxLevelWorldWithVillager() {
    const WorldList& worlds = Worlds();
    // Searches from the back and compares no levels, so the order of the list decides which world
    // wins.
    const auto found = std::find_if(worlds.rbegin(), worlds.rend(),
                                    [this](const auto& world) { return CanTakeExplorer(*world); });
    if (found == worlds.rend()) {
        return std::nullopt;
    }
    Log::Info(">>> return world id with villager: {}", (*found)->ConfigId);
    return (*found)->ConfigId;
}

bool FriendDetailModel::CanTakeExplorer(const WorldModel& world) const {
    const WorldConfig* config = world.GetWorldConfig();
    const std::shared_ptr<FriendSeedPackModel> resident = config ? FindResident(config->Level) : nullptr;
    if (!resident || !Player().IsResidentFree(*resident, config->Level)) {
        return false;
    }
    const ExplorerList explorers = Player().GetFriendSocialSeedPackList(userID);
    const auto there = std::ranges::find(explorers, config->Level, &SocialSeedPackModel::worldOrder);
    // No entry for this world, or one with an empty ingrediantConfigId, leaves the place open. The
    // test for the end comes first because end() must not be dereferenced.
    return there == explorers.end() || (*there)->ingrediantConfigId.empty();
}

} // namespace Tavrelo::Game
