/*
 * Draws the contents of a seed bag from its config and later credits them to the player. Drawing
 * puts currency in first and then chips one at a time, merging those of the same plant into one
 * part. Opening first turns the chips that cannot be used into currency parts, then walks the
 * enlarged list and credits it. Only the SeedBagModel links the two stages, so what counts as
 * surplus is decided by the player's state at opening.
 */
#include "worlds/rules/SeedBagRules.h"

#include "app/rules/AppContext.h"
#include "energy/rules/EnergyModelDatabase.h"
#include "engine/core/Random.h"
#include "framework/StaticRandom.h"
#include "state/rules/Player.h"
#include "worlds/rules/SeedBagIngrediantConfig.h"
#include "worlds/rules/SeedBagModel.h"
#include "worlds/rules/VillagerController.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

// The largest bag scales its energy to the player's best plant.
constexpr int LARGEST_BAG_LEVEL = 5;
// Multiplied by the efficiency of the best plant: a rate of 2 gives between 50000 and 320000
// energy.
constexpr float LARGEST_BAG_MIN_SECONDS = 25000;
constexpr float LARGEST_BAG_MAX_SECONDS = 160000;
constexpr int LARGEST_BAG_PURPLE_GEMS = 20;

// Must keep the row order of currencyCountMap, as both are read with the same index.
constexpr std::array BAG_CURRENCIES = {CurrencyType::Energy, CurrencyType::Purplegem, CurrencyType::Ruby};

SeedSubBagModel CurrencyPart(CurrencyType type, CustomDouble amount) {
    SeedSubBagModel part;
    part.type = SeedSubBagType::Currency;
    part.currencyType = type;
    part.currencyQuantity = amount;
    return part;
}

SeedSubBagModel ChipPart(int plantOrder, int quantity) {
    SeedSubBagModel part;
    part.type = SeedSubBagType::PlantPatch;
    part.plantPatchOrderIndex = plantOrder;
    part.plantPatchQuantity = quantity;
    return part;
}

// Gives 0 for an empty or reversed range, which the caller takes as no currency.
int DrawCurrencyQuantity(const SeedBagCurrencyRange& range) {
    if (range.minimum < range.maximum) {
        return StaticRandom::Next(range.minimum, range.maximum + 1);
    }
    return range.minimum == range.maximum ? range.minimum : 0;
}

// Duplicates among the remaining orders survive, so an order listed twice keeps its double weight.
std::vector<int> WithoutOrders(std::vector<int> orders, const std::vector<int>& unwanted) {
    std::erase_if(orders, [&](int order) { return std::ranges::count(unwanted, order) > 0; });
    return orders;
}

// A draw that equals a running sum still belongs to that group, which slightly favours the first.
const std::vector<int>* DrawOrderGroup(const SeedBagIngrediantConfig& config) {
    const int draw = Random::Shared().Range(0, 100);
    int sum = 0;
    for (int group = 1; group <= std::ssize(config.plantPathBagDistribution); ++group) {
        sum += config.plantPathBagDistribution[group - 1];
        // With chances of 5, 10 and 20, a draw of 5 takes group 1, 6 to 15 group 2 and 16 to 35
        // group 3.
        if (sum >= draw) {
            const auto found = config.plantPathCountMap.find(group);
            return found == config.plantPathCountMap.end() ? nullptr : &found->second;
        }
    }
    return nullptr;
}

std::optional<int> DrawChipOrder(const SeedBagIngrediantConfig& config,
                                 const std::vector<int>& completeOrders) {
    const std::vector<int>* group = DrawOrderGroup(config);
    if (!group) {
        return std::nullopt;
    }
    const std::vector<int> incomplete = WithoutOrders(*group, completeOrders);
    // Once enough plants are complete, or when the whole group is, complete plants can be drawn
    // too. Their chips may turn out as surplus at opening.
    const bool prefersIncomplete = std::ssize(completeOrders) < config.randomPickRange && !incomplete.empty();
    return PickRandom(prefersIncomplete ? incomplete : *group);
}

void AddChip(SeedBagModel& seedBag, int plantOrder) {
    for (SeedSubBagModel& part : seedBag.subBags) {
        // The type is checked as well because currency parts also carry an order, left at 0.
        if (part.type == SeedSubBagType::PlantPatch && part.plantPatchOrderIndex == plantOrder) {
            ++part.plantPatchQuantity;
            return;
        }
    }
    seedBag.subBags.push_back(ChipPart(plantOrder, 1));
}

// Null unless the part holds chips of one of the world's super plants.
const PlantConfig* FindChipKind(const SeedSubBagModel& part, const std::string& worldConfigId) {
    if (part.type != SeedSubBagType::PlantPatch) {
        return nullptr;
    }
    // The list is local, but its elements are pointers, so the one returned does not depend on it.
    const auto kinds = AppContext::Instance().GetAllPlantConfigsOfWorld(worldConfigId, true);
    const auto found = std::ranges::find(kinds, part.plantPatchOrderIndex, &PlantConfig::Order);
    return found == kinds.end() ? nullptr : *found;
}

} // namespace

std::shared_ptr<SeedBagModel>
SeedBagRules::GenerateSeedBagForSeedIngrediantModel(const SeedBagIngrediantConfig& config,
                                                    const std::string& worldConfigId) {
    auto seedBag = std::make_shared<SeedBagModel>();
    seedBag->level = config.level;
    GenerateCurrencySubSeedBag(*seedBag, config);
    GeneratePlantPathSubBags(*seedBag, config, worldConfigId);
    return seedBag;
}

void SeedBagRules::GenerateCurrencySubSeedBag(SeedBagModel& seedBag, const SeedBagIngrediantConfig& config) {
    if (config.level == LARGEST_BAG_LEVEL) {
        const float rate = EnergyModelDatabase::Instance().GetMaxLevelPlantsEfficiency();
        const double minimum = rate * LARGEST_BAG_MIN_SECONDS;
        // The added 1 also keeps the range from being empty when the rate is 0.
        const double maximum = rate * LARGEST_BAG_MAX_SECONDS + 1;
        seedBag.subBags.push_back(CurrencyPart(CurrencyType::Energy, StaticRandom::Next(minimum, maximum)));
        seedBag.subBags.push_back(CurrencyPart(CurrencyType::Purplegem, LARGEST_BAG_PURPLE_GEMS));
        return;
    }
    const int draw = Random::Shared().Range(0, 100);
    int sum = 0;
    for (size_t row = 0; row < BAG_CURRENCIES.size(); ++row) {
        sum += config.currencyCountMap[row].chance;
        // One draw serves all rows against a running sum: with 50, 5 and 5, draws below 50 give
        // energy, 50 to 54 purple gems and 55 to 59 rubies. A row that yields 0 passes the draw on
        // to the next.
        const int quantity = draw < sum ? DrawCurrencyQuantity(config.currencyCountMap[row]) : 0;
        if (quantity >= 1) {
            seedBag.subBags.push_back(CurrencyPart(BAG_CURRENCIES[row], quantity));
            return;
        }
    }
}

void SeedBagRules::GeneratePlantPathSubBags(SeedBagModel& seedBag, const SeedBagIngrediantConfig& config,
                                            const std::string& worldConfigId) {
    std::vector<int> completeOrders;
    std::vector<int> fixedOrders;
    // Without the world both lists stay empty, so every chip is drawn at random from the groups.
    if (const WorldPtr world = User().GetWorldModelForId(worldConfigId)) {
        completeOrders = world->GetVariationPlantCollectedOrderListInThisWorld();
        fixedOrders = WithoutOrders(config.fixedPlantPathCountList, completeOrders);
    }
    for (int draw = 0; draw < config.plantPathCount; ++draw) {
        // The front order is not used up, so both fixed draws of a level-5 bag give the same
        // plant: 17, or 18 if 17 is complete.
        const bool isFixed = draw < config.fixedPlantCount && !fixedOrders.empty();
        const std::optional<int> order =
            isFixed ? fixedOrders.front() : DrawChipOrder(config, completeOrders);
        if (!order) {
            return;
        }
        AddChip(seedBag, *order);
    }
}

// Call once per bag, since each call credits the currency parts anew.
void SeedBagRules::OpenSeedbagModel(SeedBagModel& seedBag, const std::string& worldConfigId) {
    // Has to come first: it flags the surplus that the loop must skip and appends the currency
    // that the loop must credit.
    ConvertSurplusChips(seedBag, worldConfigId);
    const WorldPtr world = User().GetWorldModelForId(worldConfigId);
    std::vector<SuperplantUpgradeModel> upgrades;
    for (const SeedSubBagModel& part : seedBag.subBags) {
        const PlantConfig* kind = FindChipKind(part, worldConfigId);
        if (part.type == SeedSubBagType::Currency) {
            User().EarnCurrency(part.currencyType, part.currencyQuantity);
        } else if (kind && world && !part.isVariationClipsCollected) {
            std::ranges::move(User().CollectVariationChips(*world, *kind, part.plantPatchQuantity),
                              std::back_inserter(upgrades));
        }
    }
    // Set even when empty, because its presence marks the bag as opened.
    seedBag.upgradePlantModels = std::move(upgrades);
}

void SeedBagRules::ConvertSurplusChips(SeedBagModel& seedBag, const std::string& worldConfigId) {
    const WorldPtr world = User().GetWorldModelForId(worldConfigId);
    // Collected apart, since appending to subBags inside the loop would invalidate its iterators.
    std::vector<SeedSubBagModel> newParts;
    for (SeedSubBagModel& part : seedBag.subBags) {
        const PlantConfig* kind = FindChipKind(part, worldConfigId);
        if (!kind) {
            continue;
        }
        // Asked before any chip of this bag is credited.
        part.isNewPlantPatch = world && !User().IsVariationClipsCollectedBefore(*kind, *world);
        const int usable = world ? User().GetVariationChipsRemainCollectedCount(*kind, *world) : 0;
        if (part.plantPatchQuantity <= usable) {
            continue;
        }
        if (usable > 0) {
            // The original part keeps the surplus and a new part takes the rest: of 5 chips with 2
            // usable, 3 stay here and 2 move.
            part.plantPatchQuantity -= usable;
            newParts.push_back(ChipPart(kind->Order, usable));
            newParts.back().isNewPlantPatch = part.isNewPlantPatch;
        }
        part.isVariationClipsCollected = true;
        const auto price = VillagerController::GetVariationPlantRecyclePrice(*kind, part.plantPatchQuantity);
        for (const CurrencyType type : price.enabledCurrencyTypes()) {
            if (price[type] <= 0) {
                continue;
            }
            newParts.push_back(CurrencyPart(type, price[type]));
            part.currencyType = type;
            // The amount for a single chip, a record only: 1800 for 3 chips is noted as 600. The
            // credit comes from the currency part added above.
            part.currencyQuantity = price[type] / part.plantPatchQuantity;
        }
    }
    seedBag.subBags.insert(seedBag.subBags.end(), newParts.begin(), newParts.end());
}

WorldPtr SeedBagRules::PickWorldForRandomSeedBag() const {
    std::vector<WorldPtr> incomplete = Model().Worlds();
    std::erase_if(incomplete,
                  [](const WorldPtr& world) { return world->IsVariationPlantInThisWorldAllCollected(); });
    // Falls back to all worlds once every one is complete.
    return PickRandom(incomplete.empty() ? Model().Worlds() : incomplete);
}

} // namespace Tavrelo::Game
