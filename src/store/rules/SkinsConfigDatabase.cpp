/*
 * Holds the fixed tables behind the skins: what each one yields, stores and costs, the factors for
 * each world, and the links between festivals and skins. Short rows are expanded by MakeSkin into
 * full SkinsConfig records, and DumpSkinConfigs joins both kinds into one list, dinosaurs first.
 * The lookups search m_skinConfigs and hand out pointers, with null for no match. The static
 * tables are built in the order they are written here, which matters because one festival map is
 * derived from the other.
 */
#include "store/rules/SkinsConfigDatabase.h"

#include "app/rules/APIManager.h"
#include "engine/core/Lookup.h"
#include "engine/core/Statics.h"
#include "store/rules/IAPStoreAssets.h"

namespace Tavrelo::Game {

namespace {

using WorldFactors = std::array<int, 10>;

// Turns columns into rows: entry i joins the energy and gem factors at i with a ruby factor that
// is the same for each row. The index is not checked against the columns, so the table may have at
// most their ten entries.
SkinsConfigDatabase::FactorTable MakeFactorTable(const WorldFactors& energy, int ruby,
                                                 const WorldFactors& gems) {
    SkinsConfigDatabase::FactorTable table;
    for (size_t index = 0; index < table.size(); ++index) {
        table[index] = CurrencyPriceModel(energy[index], ruby, gems[index]);
    }
    return table;
}

// Rate and limit count the currency that the generator makes. A skin has a product or a price in rubies.
struct SkinRow {
    SkinsRef id;
    SkinSaleState saleState;
    int rate;
    int limit;
    // Decides how the skin is sold: MakeSkin treats an empty id as a sale for currency.
    std::string productId;
    // Rows with a product leave this at zero, which makes each amount in their price zero.
    int rubies = 0;
};

// The type chooses the currency that rate and limit count. Zeveradu_03 with rate 7 and limit 45
// becomes (7, 0, 0) and (45, 0, 0) in the order energy, ruby, gems, while AmethystTree_01 with 4
// and 100 becomes (0, 0, 4) and (0, 0, 100). Sale type and product both follow from the same test
// of productId, so they must be changed together.
SkinsConfig MakeSkin(SkinsType type, const SkinRow& row) {
    const auto amountOf = [type](int amount) {
        return type == SkinsType::Zeveradu ? CurrencyPriceModel(amount, 0, 0)
                                           : CurrencyPriceModel(0, 0, amount);
    };
    return {
        .saleState = row.saleState,
        .saleType = row.productId.empty() ? SkinSaleType::Currency : SkinSaleType::IAP,
        .type = type,
        .id = row.id,
        .rateInHours = amountOf(row.rate),
        .price = CurrencyPriceModel(0, row.rubies, 0),
        .limit = amountOf(row.limit),
        .product = row.productId.empty() ? std::nullopt : IAPStoreAssets::GetIAPProductById(row.productId),
    };
}

// The ruby prices of Zeveradu_01 and Zeveradu_04 depend on APIManager::IsChinaModify at the time
// of the call. A list that is kept holds on to the prices it was built with.
std::vector<SkinRow> DinosaurRows() {
    using enum SkinsRef;
    using Sale = SkinSaleState;
    using Ids = IAPStoreAssets;
    const bool china = APIManager::IsChinaModify();
    return {
        {Zeveradu_01, Sale::Common, 0, 0, "", china ? 300 : 500},
        {Zeveradu_04, Sale::Common, 3, 10, "", china ? 400 : 300},
        {Zeveradu_20, Sale::Common, 0, 0, "", 500},
        {Zeveradu_03, Sale::Common, 7, 45, Ids::ProductID_Zeveradu_03},
        {Zeveradu_02, Sale::Limited, 3, 20, Ids::ProductID_Zeveradu_02},
        {Zeveradu_05, Sale::Limited, 4, 25, Ids::ProductID_Zeveradu_05},
        {Zeveradu_06, Sale::Limited, 5, 30, Ids::ProductID_Zeveradu_06},
        {Zeveradu_07, Sale::Limited, 6, 40, Ids::ProductID_Zeveradu_07},
        {Zeveradu_08, Sale::Event, 9, 60, Ids::ProductID_Zeveradu_08},
        {Zeveradu_09, Sale::Event, 9, 60, Ids::ProductID_Zeveradu_09},
        {Zeveradu_10, Sale::Event, 9, 60, Ids::ProductID_Zeveradu_10},
        {Zeveradu_11, Sale::Event, 9, 60, Ids::ProductID_Zeveradu_11},
        {Zeveradu_13, Sale::Event, 9, 60, Ids::ProductID_Zeveradu_13},
        {Zeveradu_14, Sale::Event, 9, 60, Ids::ProductID_Zeveradu_14},
        {Zeveradu_15, Sale::Event, 9, 60, Ids::ProductID_Zeveradu_15},
        {Zeveradu_16, Sale::Event, 9, 60, Ids::ProductID_Zeveradu_16},
        {Zeveradu_17, Sale::Event, 9, 60, Ids::ProductID_Zeveradu_17},
        {Zeveradu_18, Sale::Event, 9, 60, Ids::ProductID_Zeveradu_18},
        {Zeveradu_19, Sale::Event, 9, 60, Ids::ProductID_Zeveradu_19},
    };
}

// A limit of 0, as for AmethystTree_02 and AmethystTree_03, means that the skin adds to the yield
// but not to the storage. The shop then finds no storage amount above zero to show.
std::vector<SkinRow> TreeRows() {
    using enum SkinsRef;
    using Sale = SkinSaleState;
    using Ids = IAPStoreAssets;
    return {
        {AmethystTree_01, Sale::Common, 4, 100, Ids::ProductID_PurplegemGenerator1},
        {AmethystTree_02, Sale::Common, 1, 0, "", 400},
        {AmethystTree_03, Sale::Limited, 2, 0, Ids::ProductID_PurplegemGenerator2},
        {AmethystTree_04, Sale::Limited, 3, 70, Ids::ProductID_PurplegemGenerator3},
        {AmethystTree_05, Sale::Limited, 2, 50, Ids::ProductID_PurplegemGenerator4},
        {AmethystTree_06, Sale::Limited, 1, 30, Ids::ProductID_PurplegemGenerator5},
        {AmethystTree_07, Sale::Common, 4, 100, Ids::ProductID_PurplegemGenerator6},
    };
}

} // namespace

// Each column has one entry for each world index, from 0. Index 2 gives 6600 energy, 1 ruby and 1
// gem.
const SkinsConfigDatabase::FactorTable SkinsConfigDatabase::CONVERT_FACTORY = MakeFactorTable(
    {1700, 3900, 6600, 9900, 14000, 20000, 24000, 29000, 38000, 48000}, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
// The two limit tables each fill one currency; an empty column counts as zeros. Index 2 is (7000,
// 0, 0) here and (0, 0, 3) in the next table.
const SkinsConfigDatabase::FactorTable SkinsConfigDatabase::LIMIT_FACTORY_T =
    MakeFactorTable({2000, 4000, 7000, 10000, 14000, 20000, 25000, 30000, 40000, 50000}, 0, {});
const SkinsConfigDatabase::FactorTable SkinsConfigDatabase::LIMIT_FACTORY_A =
    MakeFactorTable({}, 0, {1, 1, 3, 3, 3, 6, 6, 6, 6, 6});

// Each skin may appear once at most: the inverse map below has room for one festival per skin, and
// the last one read would win.
const std::map<Festivals, SkinsRef> SkinsConfigDatabase::FESTIVALS_TO_SKIN{
    {Festivals::Christmas, SkinsRef::Zeveradu_15}, {Festivals::Easter, SkinsRef::Zeveradu_18},
    {Festivals::Halloween, SkinsRef::Zeveradu_17}, {Festivals::Spring, SkinsRef::Zeveradu_13},
    {Festivals::Summer, SkinsRef::Zeveradu_19},
};

// Must stay below FESTIVALS_TO_SKIN in this same source file. Statics are initialised here in
// order of definition, so placed earlier it would read a map that does not exist yet. Christmas to
// Zeveradu_15 above becomes Zeveradu_15 to Christmas here.
const std::map<SkinsRef, Festivals> SkinsConfigDatabase::SKIN_TO_FESTIVALES = [] {
    std::map<SkinsRef, Festivals> inverse;
    for (const auto& [festival, skin] : FESTIVALS_TO_SKIN) {
        inverse[skin] = festival;
    }
    return inverse;
}();

const SkinsConfigDatabase& SkinsConfigDatabase::Instance() {
    return Static<SkinsConfigDatabase>();
}

// Builds a new list at each call, and later searches by id depend on each id having a single row.
std::vector<SkinsConfig> SkinsConfigDatabase::DumpSkinConfigs() {
    std::vector<SkinsConfig> skins;
    for (const SkinRow& row : DinosaurRows()) {
        skins.push_back(MakeSkin(SkinsType::Zeveradu, row));
    }
    for (const SkinRow& row : TreeRows()) {
        skins.push_back(MakeSkin(SkinsType::AmethystTree, row));
    }
    return skins;
}

const SkinsConfig* SkinsConfigDatabase::GetSkinsConfigById(SkinsRef id) const {
    return FindRow(m_skinConfigs, &SkinsConfig::id, id);
}

// The pointer leads into m_skinConfigs, so it holds only as long as that list is unchanged. Skins
// sold for currency have no product and are passed over before the id is compared.
const SkinsConfig* SkinsConfigDatabase::GetSkinsConfigByIAPProductID(std::string_view productId) const {
    const auto found = std::ranges::find_if(m_skinConfigs, [productId](const SkinsConfig& skin) {
        return skin.product && skin.product->productId == productId;
    });
    return found != m_skinConfigs.end() ? &*found : nullptr;
}

// The index starts at 0, and at() throws for one outside the table, a negative one included. A
// type with no table gives null instead, so the two kinds of bad input fail in different ways.
const CurrencyPriceModel* SkinsConfigDatabase::GetStorageLimitFactory(SkinsType type, int worldIndex) {
    switch (type) {
    case SkinsType::Zeveradu:
        return &LIMIT_FACTORY_T.at(worldIndex);
    case SkinsType::AmethystTree:
        return &LIMIT_FACTORY_A.at(worldIndex);
    default:
        return nullptr;
    }
}

} // namespace Tavrelo::Game
