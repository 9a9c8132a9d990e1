#pragma once

#include "state/rules/PlantConfig.h"
#include "state/rules/PlantFormulas.h"
#include "state/rules/PlantPictures.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tavrelo::Game {

using PlantConfigList = std::vector<const PlantConfig*>;

// The plant table: twenty normal and twenty variation kinds for each world, built on first use. Rows never
// move, and their rates are updated in place, so a pointer to one stays good across logins.
class PlantConfigDatabase : public PlantFormulas, public PlantPictures {
public:
    static constexpr int NORMAL_PLANTS_COUNT_EACH_WORLD = 20;
    static constexpr int NORMAL_PLANTS_CLEAN_NEED_EACH_WORLD = 19;
    static constexpr int VARIATION_PLANTS_COUNT_EACH_WORLD = 20;

    // A world's kinds by order; empty for an id that names no world.
    PlantConfigList GetAllNormalPlantConfigsOfWorld(const std::string& worldId);
    PlantConfigList GetAllVariationPlantConfigsOfWorld(const std::string& worldId);
    PlantConfigList GetAllPlantConfigsOfWorld(const std::string& worldId, bool isVariationPlant);

    // Null for an unknown id.
    const PlantConfig* GetPlantConfigByID(const std::string& plantConfigId, bool isVariationPlant);
    const PlantConfig* GetNormalPlantConfigByID(const std::string& plantConfigId);
    const PlantConfig* GetVariationPlantConfigByID(const std::string& plantConfigId);

    // Ids
    static std::string GeneratePlantConfigId(const std::string& worldShortName, int plantOrder);
    std::string GetWithererPlantConfigIdInWorld(const std::string& worldId);
    bool IsWitheredPlant(const std::string& plantConfigId);

    // Rates depend on the player's lab and collect levels: call these when either changes.
    void UpdatePlantConfigsCurrencyRateInWorld(const std::string& worldId);
    void UpdateAllPlantConfigsCurrencyRates();

private:
    struct WorldKinds {
        std::vector<PlantConfig> normal;
        std::vector<PlantConfig> variation;
    };

    WorldKinds* FindKinds(const std::string& worldId);
    static void UpdateRates(WorldKinds& kinds);

    std::map<std::string, WorldKinds> m_kindsByWorld;
    // The rows found so far, by id: normal kinds first, variation kinds second.
    std::unordered_map<std::string, const PlantConfig*> m_foundById[2];
};

} // namespace Tavrelo::Game
