/*
 * Opens the gifts that wait in luckyPacksFromAppleWatch, where packs are grouped by level.
 * OpenNext walks the levels, hands a level's list to the energy or the seed bag helper, and drops
 * the level once its list is empty. Both helpers change the list in place and note the uuid of
 * each pack they open in OpenedLuckyPackUUIDs.
 */
#include "store/rules/LuckyPacks.h"

#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "engine/core/Random.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "worlds/rules/SeedBagIngrediantConfigDatabase.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"
#include "worlds/views/SeedsPackPage.h"

namespace Tavrelo::Game {

namespace {

void OpenLuckyEnergy(std::vector<LuckyPackModel>& packs) {
    // Counted before the exchange below, which empties the very list that Waiting reads.
    const double energy = LuckyPacks::Waiting(LuckyPacks::ENERGY_LEVEL);
    for (const LuckyPackModel& pack : std::exchange(packs, {})) {
        AppContext::Instance().appModel().OpenedLuckyPackUUIDs.push_back(pack.uuid);
    }
    if (energy > 0) {
        Player().EarnCurrency(CurrencyType::Energy, energy);
    }
}

bool OpenLuckySeedBag(int level, std::vector<LuckyPackModel>& packs) {
    AppContext& app = AppContext::Instance();
    const auto& worlds = Player().GetUserModel().Worlds();
    const auto world = worlds[Random::Shared().Range(0, int(worlds.size()))];
    const auto* config = app.GetSeedBagIngrediantConfigDatabase().GetSeedBagIngrediantConfigByWorldAndLevel(
        level, world->GetWorldConfig()->Level);
    // Tested before the pack is removed, so a bag without a config stays in the list and OpenNext
    // goes on to another level.
    if (!config) {
        return false;
    }
    app.appModel().OpenedLuckyPackUUIDs.push_back(packs.front().uuid);
    packs.erase(packs.begin());

    const auto bag = Player().GenerateSeedBagForSeedIngrediantModel(*config, world->ConfigId);
    Player().OpenSeedbagModel(*bag, world->ConfigId);
    Send(MessageType::View_Dish_UpdateTabbedage);
    SeedsPackPage::OpenPackageAlert(bag, world->ConfigId);
    return true;
}

} // namespace

// The level decides how to count: energy packs of 10 and 15 give 25, while three packs under level
// 2 give 3.
double LuckyPacks::Waiting(int level) {
    const auto& waiting = AppContext::Instance().appModel().luckyPacksFromAppleWatch;
    const auto found = waiting.find(level);
    if (found == waiting.end()) {
        return 0;
    }
    double sum = 0;
    for (const LuckyPackModel& pack : found->second) {
        sum += level == ENERGY_LEVEL ? pack.energyCount : 1;
    }
    return sum;
}

bool LuckyPacks::OpenNext() {
    auto& waiting = AppContext::Instance().appModel().luckyPacksFromAppleWatch;
    for (auto& [level, packs] : waiting) {
        if (packs.empty()) {
            continue;
        }
        if (level == ENERGY_LEVEL) {
            OpenLuckyEnergy(packs);
        } else if (Player().GetUserModel().Worlds().empty()) {
            // With no world to plant it in, the bag waits, and so does the alert.
            return true;
        } else if (!OpenLuckySeedBag(level, packs)) {
            continue;
        }
        // The key is copied because level refers into the entry that is erased. The loop must end
        // right after, as its iterator is no longer valid.
        if (packs.empty()) {
            waiting.erase(int(level));
        }
        return true;
    }
    return false;
}

} // namespace Tavrelo::Game
