#include "drive/grants/MergePlan.h"

#include "app/rules/AppContext.h"
#include "home/rules/GroundRules.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "state/rules/SynthesisConfigDatabase.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

bool IsStillSought(const WorldModel& world, const std::string& kind) {
    return !world.IsPlantsContainsByThisWorld(kind) &&
           std::ranges::count(world.Plants, kind, &PlantModel::ConfigId) == 0;
}

bool MayGive(const SynthesisConfig& recipe, const std::string& kind) {
    return Player().HasPossessedThisPlant(recipe.Source1) && Player().HasPossessedThisPlant(recipe.Source2) &&
           std::ranges::count(recipe.destinations, kind, &Destination::plantConfigId) > 0;
}

PlantPtr FirstOfKind(const PlantList& plants, const std::string& kind) {
    const auto found = std::ranges::find(plants, kind, &PlantModel::ConfigId);
    return found == plants.end() ? nullptr : *found;
}

} // namespace

std::vector<std::string> MergePlan::KindsToPlant() const {
    std::vector<std::string> missing;
    for (size_t index = 0; index < kinds.size(); ++index) {
        if (!plants[index]) {
            missing.push_back(kinds[index]);
        }
    }
    return missing;
}

std::optional<MergePlan> MergePlan::ForDiscovery(const WorldModel& world) {
    AppContext& app = AppContext::Instance();
    const PlantList loose = LoosePlants(world);
    std::optional<MergePlan> best;
    for (const PlantConfig* kind : app.GetAllPlantConfigsOfWorld(world.ConfigId)) {
        if (!IsStillSought(world, kind->ConfigId)) {
            continue;
        }
        for (const auto& recipe :
             app.GetSynthesisConfigDatabase().GetSynthesisConfigsCanGetPlant(kind->ConfigId)) {
            const MergePlan plan{{recipe.Source1, recipe.Source2},
                                 {FirstOfKind(loose, recipe.Source1), FirstOfKind(loose, recipe.Source2)}};
            if (MayGive(recipe, kind->ConfigId) &&
                (!best || plan.KindsToPlant().size() < best->KindsToPlant().size())) {
                best = plan;
            }
        }
    }
    return best;
}

std::optional<MergePlan> MergePlan::OfStandingPlants(const WorldModel& world, bool withering) {
    const PlantList loose = LoosePlants(world);
    for (const PlantPtr& first : loose) {
        for (const PlantPtr& second : loose) {
            const bool withers = first->GetPlantConfig()->Level != second->GetPlantConfig()->Level;
            if (withers == withering && GroundRules::RecipeFor(*first, *second)) {
                return MergePlan{{first->ConfigId, second->ConfigId}, {first, second}};
            }
        }
    }
    return std::nullopt;
}

PlantList MergePlan::LoosePlants(const WorldModel& world) {
    PlantList loose = world.Plants;
    std::erase_if(loose, [](const PlantPtr& plant) {
        return plant->IsNullPlantModel() || plant->isVariationPlant || !GroundRules::IsFreeToMerge(*plant);
    });
    std::ranges::stable_sort(loose, {}, [](const PlantPtr& plant) { return plant->GetPlantConfig()->Level; });
    return loose;
}

} // namespace Tavrelo::Game
