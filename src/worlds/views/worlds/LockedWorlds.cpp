/*
 * Filters the world configs by what the player owns and keeps the database's order.
 */
#include "worlds/views/worlds/LockedWorlds.h"

#include "app/rules/AppContext.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldConfigDatabase.h"

namespace Tavrelo::Game {

std::vector<const WorldConfig*> LockedWorlds() {
    std::vector<const WorldConfig*> worlds;
    for (const WorldConfig& world : AppContext::Instance().GetWorldConfigDatabase().GetAllWorldConfigs()) {
        if (!Player().HasWorldWithConfigId(world.Id)) {
            // Callers get the configs' own addresses, which other views compare to recognise a
            // world.
            worlds.push_back(&world);
        }
    }
    return worlds;
}

} // namespace Tavrelo::Game
