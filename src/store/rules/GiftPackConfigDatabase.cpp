/*
 * Holds the fixed table of gift packs and finds its rows by pack id or by store product id. The
 * table is built when m_configs is initialised, and no method here changes it afterwards.
 * GiftPackShelf walks the rows to fill the shop, GiftPackModel goes from a saved pack id to its
 * row, and GiftPackRules goes from a paid product to the rewards it must grant.
 */
#include "store/rules/GiftPackConfigDatabase.h"

#include "engine/core/Lookup.h"
#include "engine/core/Statics.h"
#include "state/rules/RewardItems.h"
#include "state/rules/UnlockThresholds.h"
#include "store/rules/IAPStoreAssets.h"

namespace Tavrelo::Game {

const GiftPackConfigDatabase& GiftPackConfigDatabase::Instance() {
    return Static<GiftPackConfigDatabase>();
}

std::vector<GiftPackConfig> GiftPackConfigDatabase::GetAllGiftPackConfigs() {
    using namespace RewardItems;
    using enum GiftType;
    using enum PlantCellSlotBaseStyle;
    using Ids = IAPStoreAssets;
    // One threshold serves all six rows: GiftPackShelf leaves a pack out while the player has
    // fewer kinds of plants than this.
    constexpr int KINDS = UnlockThresholds::PlantCount_ToUnlockGiftStore;
    // clang-format off
    return {
        {"101", Newbie, KINDS, Ids::ProductID_Gift_Pack_1, {Rubies(50), Gems(50)}},
        {"102", Newbie, KINDS, Ids::ProductID_Gift_Pack_2, {Rubies(360), Energy(150), AdTickets(50)}},
        {"103", Newbie, KINDS, Ids::ProductID_Gift_Pack_3,
         {Rubies(1200), Gems(200), Energy(200),
          Chips(Variation_Common, 100), Chips(Variation_Rare, 50), Chips(Variation_Epic, 30)}},
        {"201", Weekly, KINDS, Ids::ProductID_Gift_Pack_4, {Rubies(100), Energy(30)}},
        {"202", Weekly, KINDS, Ids::ProductID_Gift_Pack_5, {Rubies(260), Gems(120), AdTickets(50)}},
        {"203", Weekly, KINDS, Ids::ProductID_Gift_Pack_6, {Rubies(260), Energy(180), AdTickets(50)}},
    };
    // clang-format on
}

const GiftPackConfig* GiftPackConfigDatabase::GetConfigByID(std::string_view packId) const {
    return FindRow(m_configs, &GiftPackConfig::id, packId);
}

// A purchase arrives with the store's id only, so this is how a delivery reaches the pack. Null
// also tells the caller that a product is not a gift pack.
const GiftPackConfig* GiftPackConfigDatabase::GetConfigByProductID(std::string_view productId) const {
    return FindRow(m_configs, &GiftPackConfig::productId, productId);
}

} // namespace Tavrelo::Game
