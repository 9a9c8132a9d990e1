/*
 * Holds the table of random packs in m_configs, looks rows up by pack id or product id, and draws
 * one of a list of candidates by weight. Only the constructor adds rows, so later growth of the
 * vector cannot upset pointers to them. The draw is static and uses just the candidates it is
 * given, without reading the table.
 */
#include "store/rules/RandomPackConfigDatabase.h"

#include "engine/core/Lookup.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "state/rules/RewardItems.h"
#include "store/rules/IAPStoreAssets.h"

namespace Tavrelo::Game {

const RandomPackConfigDatabase& RandomPackConfigDatabase::Instance() {
    return Static<RandomPackConfigDatabase>();
}

RandomPackConfigDatabase::RandomPackConfigDatabase() {
    using namespace RewardItems;
    using enum PlantCellSlotBaseStyle;
    using Ids = IAPStoreAssets;
    const auto add = [this](const std::string& product, const std::string& reference, int discount,
                            int weight, int chest, int picture, std::vector<CommonItemViewModel> rewards) {
        // The id is the row's place in the table, from "1" to "16". A row put in between would
        // shift the ids after it, and open offers are looked up by pack id, so new rows belong at
        // the end. Chest 2 gives the sprite icon_indulgence_02.
        m_configs.push_back({std::to_string(m_configs.size() + 1), product, reference, discount, weight,
                             fmt::format("icon_indulgence_{:02}", chest),
                             fmt::format("bg_indulgence_pic_{:02}", picture), std::move(rewards)});
    };
    // The struck-through prices come from products of the same series; product 17 has no row of
    // its own and serves only for this. The discounts chain: pack 16 at 80 percent of worth10 is
    // worth8, pack 13 at 75 percent of worth8 is worth6, pack 12 at half of worth10 is worth5, and
    // pack 7 at 80 percent of worth5 is worth4.
    const std::string& worth4 = Ids::ProductID_Random_Pack_7;
    const std::string& worth5 = Ids::ProductID_Random_Pack_12;
    const std::string& worth6 = Ids::ProductID_Random_Pack_13;
    const std::string& worth8 = Ids::ProductID_Random_Pack_16;
    const std::string& worth10 = Ids::ProductID_Random_Pack_17;
    add(Ids::ProductID_Random_Pack_1, worth4, 50, 2000, 2, 3, {Rubies(100), Energy(100)});
    add(Ids::ProductID_Random_Pack_2, worth5, 40, 1000, 1, 2, {Rubies(100), Gems(80)});
    add(Ids::ProductID_Random_Pack_3, worth8, 25, 300, 1, 1, {Rubies(300), AdTickets(30)});
    add(Ids::ProductID_Random_Pack_4, worth4, 75, 2500, 2, 3, {Gems(60), Energy(80)});
    add(Ids::ProductID_Random_Pack_5, worth5, 60, 2500, 1, 2, {Rubies(100), Gems(80)});
    add(Ids::ProductID_Random_Pack_6, worth6, 50, 2500, 1, 1, {Rubies(200), AdTickets(30)});
    add(Ids::ProductID_Random_Pack_7, worth5, 80, 2500, 1, 3, {Rubies(120), Energy(140)});
    add(Ids::ProductID_Random_Pack_8, worth10, 20, 300, 2, 3, {Rubies(250), Energy(300)});
    add(Ids::ProductID_Random_Pack_9, worth10, 30, 500, 1, 2, {Rubies(250), Gems(150)});
    add(Ids::ProductID_Random_Pack_10, worth8, 50, 2500, 1, 2, {Gems(150), Energy(120)});
    add(Ids::ProductID_Random_Pack_11, worth10, 40, 800, 1, 2, {Rubies(100), Gems(150), Energy(150)});
    add(Ids::ProductID_Random_Pack_12, worth10, 50, 2500, 2, 3, {Rubies(100), Gems(150), Energy(150)});
    add(Ids::ProductID_Random_Pack_13, worth8, 75, 2500, 1, 2, {Gems(100), Energy(100), AdTickets(30)});
    add(Ids::ProductID_Random_Pack_14, worth10, 60, 2500, 1, 1,
        {Chips(Variation_Common, 65), Chips(Variation_Rare, 35), Chips(Variation_Epic, 15)});
    add(Ids::ProductID_Random_Pack_15, worth10, 70, 2500, 2, 1,
        {Rubies(120), Gems(100), Energy(110), AdTickets(30)});
    add(Ids::ProductID_Random_Pack_16, worth10, 80, 2500, 1, 1, {Rubies(150), Gems(150), Energy(100)});
}

const RandomPackConfig* RandomPackConfigDatabase::GetConfigByID(std::string_view packId) const {
    return FindRow(m_configs, &RandomPackConfig::id, packId);
}

const RandomPackConfig* RandomPackConfigDatabase::GetConfigByProductID(std::string_view productId) const {
    return FindRow(m_configs, &RandomPackConfig::productId, productId);
}

const RandomPackConfig*
RandomPackConfigDatabase::GetRandomPackByWeight(const std::vector<const RandomPackConfig*>& candidates) {
    int sum = 0;
    for (const RandomPackConfig* candidate : candidates) {
        sum += candidate->weight;
    }
    // A weight counts relative to the sum of the candidates, so the weights need no fixed total.
    // With 300 and 2500 the sum is 2800; a draw of 1000 passes the first candidate, becomes 700
    // and lands on the second.
    int draw = Random::Shared().Range(0, sum);
    for (const RandomPackConfig* candidate : candidates) {
        if (candidate->weight >= draw) {
            return candidate;
        }
        draw -= candidate->weight;
    }
    return nullptr;
}

} // namespace Tavrelo::Game
