/*
 * Builds the catalogue of real-money products from code. Products with a title and a ruby text
 * come from the rows of CurrencyRows; the others are bare records made from an id, a category and
 * a ruby count, and the random packs follow the offers in their own table. Each call makes a new
 * list, so a caller may fill in prices without affecting anyone else. Lookup by id searches such a
 * new list, while title keys come straight from the rows.
 */
#include "store/rules/IAPStoreAssets.h"

#include "framework/LocalizationService.h"
#include "framework/Namespaces.h"
#include "store/rules/RandomPackConfigDatabase.h"

namespace Tavrelo::Game {

namespace {

// Title, price and ruby text stay empty, and the type stays Consumable. Nothing later in the
// catalogue changes the type.
IAPProduct PlainProduct(const std::string& id, IAPProductCategory category, int rubies = 0) {
    IAPProduct product;
    product.productId = id;
    product.productCategory = category;
    product.rubyQuantity = rubies;
    return product;
}

struct CurrencyRow {
    // Points to the id constant in IAPStoreAssets, a static member, so the rows hold no copies of
    // the text.
    const std::string* id;
    const char* name;
    IAPProductCategory category;
    int rubies;
    int struckThrough = 0;
    bool isPopular = false;
    bool isBestValue = false;
};

const std::vector<CurrencyRow>& CurrencyRows() {
    using enum IAPProductCategory;
    using Ids = IAPStoreAssets;
    // The values are matched by position, so a row that sets a later flag must fill in those
    // before it: Ruby3 passes 0 for struckThrough to reach isPopular.
    static const std::vector<CurrencyRow> rows{
        {&Ids::ProductID_PurplegemGenerator1, "PurplegemGenerator1", PurplegemGenerator, 100},
        {&Ids::ProductID_Ruby1, "Ruby1", VirtualCurrency_Common, 100},
        {&Ids::ProductID_Ruby2, "Ruby2", VirtualCurrency_Common, 260},
        {&Ids::ProductID_Ruby3, "Ruby3", VirtualCurrency_Common, 1200, 0, true},
        {&Ids::ProductID_Ruby1_FirstBuy, "Ruby1_FirstBuy", VirtualCurrency_FirstBuy, 200, 100},
        {&Ids::ProductID_Ruby2_FirstBuy, "Ruby2_FirstBuy", VirtualCurrency_FirstBuy, 520, 260},
        {&Ids::ProductID_Ruby4, "Ruby4", VirtualCurrency_Common, 550, 550},
        {&Ids::ProductID_Ruby5, "Ruby5", VirtualCurrency_Common, 3700, 3700},
        {&Ids::ProductID_Ruby6, "Ruby6", VirtualCurrency_Common, 9000, 9000, false, true},
    };
    return rows;
}

// Built from the row's short name, not from the store id: "Ruby1" gives
// "iap.ProductID_Ruby1.title".
std::string TitleKeyOf(const CurrencyRow& row) {
    return fmt::format("iap.ProductID_{}.title", row.name);
}

void AddCurrencyProducts(std::vector<IAPProduct>& products) {
    for (const CurrencyRow& row : CurrencyRows()) {
        // The reference is used only within this pass, because the next emplace_back may move the
        // records.
        IAPProduct& product = products.emplace_back(PlainProduct(*row.id, row.category, row.rubies));
        product.productTitle = Tr(TitleKeyOf(row));
        // Ruby1_FirstBuy, with 200 rubies and 100 struck through, gives "+100.+200"; Ruby1 gives
        // "+100". The text is for display, and the amount granted is rubyQuantity.
        product.rubyQuantityOnSaleString = row.struckThrough > 0
                                               ? fmt::format("+{}.+{}", row.struckThrough, row.rubies)
                                               : fmt::format("+{}", row.rubies);
        product.isPopular = row.isPopular;
        product.isBastValued = row.isBestValue;
    }
}

} // namespace

std::vector<IAPProduct> IAPStoreAssets::GetIAPProducts() {
    using enum IAPProductCategory;
    std::vector<IAPProduct> products;
    // All ids of one call share a category and a ruby count, which is why the skins need several
    // calls. The order of calls and ids is the order of the result.
    const auto add = [&products](IAPProductCategory category, int rubies,
                                 const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            products.push_back(PlainProduct(id, category, rubies));
        }
    };

    AddCurrencyProducts(products);
    add(Skins, 0,
        {ProductID_Zeveradu_03, ProductID_Zeveradu_02, ProductID_Zeveradu_05, ProductID_Zeveradu_06,
         ProductID_Zeveradu_07});
    add(Skins, 100,
        {ProductID_Zeveradu_08, ProductID_Zeveradu_09, ProductID_Zeveradu_10, ProductID_Zeveradu_11,
         ProductID_Zeveradu_13, ProductID_Zeveradu_14, ProductID_Zeveradu_15, ProductID_Zeveradu_16,
         ProductID_Zeveradu_17, ProductID_Zeveradu_18, ProductID_Zeveradu_19});
    add(Skins, 0, {ProductID_PurplegemGenerator2});
    add(Skins, 100,
        {ProductID_PurplegemGenerator3, ProductID_PurplegemGenerator4, ProductID_PurplegemGenerator5,
         ProductID_PurplegemGenerator6});
    add(Pass, 0, {ProductID_Pass});
    // The ruby count is 0 although the packs contain rubies: BuyGiftPack grants those from the
    // config row, and a count here would be granted on top.
    add(Gift_Pack, 0,
        {ProductID_Gift_Pack_1, ProductID_Gift_Pack_2, ProductID_Gift_Pack_3, ProductID_Gift_Pack_4,
         ProductID_Gift_Pack_5, ProductID_Gift_Pack_6});
    add(Lottery_Tickets, 0,
        {ProductID_Lottery_Tickets_1, ProductID_Lottery_Tickets_2, ProductID_Lottery_Tickets_3});
    add(Fund, 0, {ProductID_Fund});
    // A new offer in that table enters the catalogue without a change here.
    for (const RandomPackConfig& offer : RandomPackConfigDatabase::Instance().RandomPackConfigs()) {
        add(Random_Pack, 0, {offer.productId});
    }
    // No offer sells this one: it is there for its price.
    add(Random_Pack, 0, {ProductID_Random_Pack_17});
    return products;
}

std::string IAPStoreAssets::GetTitleKey(std::string_view productId) {
    const auto found =
        std::ranges::find_if(CurrencyRows(), [&](const CurrencyRow& row) { return *row.id == productId; });
    // Only the products in CurrencyRows have a key; for a skin or a pack the result is empty.
    return found != CurrencyRows().end() ? TitleKeyOf(*found) : std::string();
}

std::optional<IAPProduct> IAPStoreAssets::GetIAPProductById(std::string_view productId) {
    // The result is a copy, since this list ends with the call. It has no store price until
    // IAPCtrl::UpdateMetaData fills one in.
    const std::vector<IAPProduct> products = GetIAPProducts();
    const auto found = std::ranges::find(products, productId, &IAPProduct::productId);
    return found != products.end() ? std::optional(*found) : std::nullopt;
}

} // namespace Tavrelo::Game
