/*
 * Names every product id that the store code uses and declares the lookups over the catalogue. The
 * ids tie the parts together: IAPCtrl sends them to the store and gets them back with a purchase,
 * and the config tables use them to find what a product delivers. An id constant alone sells
 * nothing; the product must also be in the list from GetIAPProducts.
 */
#pragma once

#include "store/rules/IAPProduct.h"

#include <string_view>
#include <vector>

namespace Tavrelo::Game {

// The catalogue of everything that is sold for real money.
class IAPStoreAssets {
public:
    using IAPProduct = Game::IAPProduct;

    // New records each time, with titles in the current language and no prices.
    static std::vector<IAPProduct> GetIAPProducts();
    // Empty for an unknown id. Each call builds the whole catalogue, so for many lookups it is
    // cheaper to fetch the list once.
    static std::optional<IAPProduct> GetIAPProductById(std::string_view productId);
    // The text key of a product's title; empty for the products that have none.
    static std::string GetTitleKey(std::string_view productId);

    // The prefix of every id below. It must stay above them, because they are initialised in the
    // order of their definitions. A change here renames every product, and BuyProductID finds only
    // ids that the store has reported.
    static inline const std::string ProductID = "com.dunsvelle.mobile.lumfern.google";

    // The members' numbers do not follow the ids' endings: Ruby3 ends in t20 and Ruby4 in t10. The
    // ruby amounts are in CurrencyRows, 1200 and 550 for these two.
    static inline const std::string ProductID_Ruby1 = ProductID + ".t02_hard";
    static inline const std::string ProductID_Ruby2 = ProductID + ".t05_hard";
    static inline const std::string ProductID_Ruby3 = ProductID + ".t20_hard";
    static inline const std::string ProductID_Ruby4 = ProductID + ".t10_hard";
    static inline const std::string ProductID_Ruby5 = ProductID + ".t50_hard";
    static inline const std::string ProductID_Ruby6 = ProductID + ".t60_hard";
    // Products of their own beside Ruby1 and Ruby2, with twice the rubies: 200 instead of 100, and
    // 520 instead of 260.
    static inline const std::string ProductID_Ruby1_FirstBuy = ProductID + ".t02_starter";
    static inline const std::string ProductID_Ruby2_FirstBuy = ProductID + ".t05_starter";

    // The numbering has gaps, with no 01, 04 or 12, so these ids cannot be produced by counting.
    // The five from 02 to 07 share the ending "zeveradu_skin1" and differ only in the part before
    // it. They grant no rubies.
    static inline const std::string ProductID_Zeveradu_02 = ProductID + ".t03_zeveradu_skin1";
    static inline const std::string ProductID_Zeveradu_03 = ProductID + ".t07_zeveradu_skin1";
    static inline const std::string ProductID_Zeveradu_05 = ProductID + ".t04_zeveradu_skin1";
    static inline const std::string ProductID_Zeveradu_06 = ProductID + ".t05_zeveradu_skin1";
    static inline const std::string ProductID_Zeveradu_07 = ProductID + ".t06_zeveradu_skin1";
    // From here to 19 each skin also grants 100 rubies.
    static inline const std::string ProductID_Zeveradu_08 = ProductID + ".t09_zeveradu_skin1";
    static inline const std::string ProductID_Zeveradu_09 = ProductID + ".t09_zeveradu_skin2";
    static inline const std::string ProductID_Zeveradu_10 = ProductID + ".t09_zeveradu_skin3";
    static inline const std::string ProductID_Zeveradu_11 = ProductID + ".t09_zeveradu_skin4";
    // The number in the ending is not the member's number: 13 ends in skin5 and 14 in skin9.
    static inline const std::string ProductID_Zeveradu_13 = ProductID + ".t09_zeveradu_skin5";
    static inline const std::string ProductID_Zeveradu_14 = ProductID + ".t09_zeveradu_skin9";
    static inline const std::string ProductID_Zeveradu_15 = ProductID + ".t09_zeveradu_skin10";
    static inline const std::string ProductID_Zeveradu_16 = ProductID + ".t09_zeveradu_skin11";
    static inline const std::string ProductID_Zeveradu_17 = ProductID + ".t09_zeveradu_skin_2021_halloween";
    static inline const std::string ProductID_Zeveradu_18 = ProductID + ".t09_zeveradu_skin_2022_easter";
    static inline const std::string ProductID_Zeveradu_19 = ProductID + ".t09_zeveradu_skin_2022_summer";

    // Sold from CurrencyRows with a title, 100 rubies and a category of its own, unlike the five
    // after it.
    static inline const std::string ProductID_PurplegemGenerator1 = ProductID + ".t09_nbp";
    // Numbers 2 to 6 are sold in the Skins category. This one grants no rubies; 3 to 6 grant 100
    // each.
    static inline const std::string ProductID_PurplegemGenerator2 = ProductID + ".t04_tree_skin1";
    static inline const std::string ProductID_PurplegemGenerator3 = ProductID + ".t07_tree_skin1";
    static inline const std::string ProductID_PurplegemGenerator4 = ProductID + ".t05_tree_skin1";
    static inline const std::string ProductID_PurplegemGenerator5 = ProductID + ".t03_tree_skin1";
    static inline const std::string ProductID_PurplegemGenerator6 = ProductID + ".t09_tree_skin2";

    // The endings of Pass and Fund look like a pair, but the catalogue puts the two in different
    // categories, and the category decides what a delivery does.
    static inline const std::string ProductID_Pass = ProductID + ".battlepass1";
    static inline const std::string ProductID_Fund = ProductID + ".battlepass2";
    // Packs 1 to 3 belong to the newbie rows "101" to "103" of GiftPackConfigDatabase, where the
    // rewards are.
    static inline const std::string ProductID_Gift_Pack_1 = ProductID + ".starterpack1";
    static inline const std::string ProductID_Gift_Pack_2 = ProductID + ".starterpack2";
    static inline const std::string ProductID_Gift_Pack_3 = ProductID + ".starterpack3";
    // Packs 4 to 6 belong to the weekly rows "201" to "203". GiftPackRules also uses these three
    // as keys to choose the event that it logs.
    static inline const std::string ProductID_Gift_Pack_4 = ProductID + ".weeklypack1";
    static inline const std::string ProductID_Gift_Pack_5 = ProductID + ".weeklypack2";
    static inline const std::string ProductID_Gift_Pack_6 = ProductID + ".weeklypack3";
    // Sold in the Lottery_Tickets category with no rubies of their own.
    static inline const std::string ProductID_Lottery_Tickets_1 = ProductID + ".drawpack1";
    static inline const std::string ProductID_Lottery_Tickets_2 = ProductID + ".drawpack2";
    static inline const std::string ProductID_Lottery_Tickets_3 = ProductID + ".drawpack3";

    // GetIAPProducts does not name 1 to 16; each is sold only if an offer in
    // RandomPackConfigDatabase carries its id. The last number of an id follows no fixed step, as
    // in 7_4 and then 8_2, so each is written out in full.
    static inline const std::string ProductID_Random_Pack_1 = ProductID + ".randompack1_2";
    static inline const std::string ProductID_Random_Pack_2 = ProductID + ".randompack2_2";
    static inline const std::string ProductID_Random_Pack_3 = ProductID + ".randompack3_2";
    static inline const std::string ProductID_Random_Pack_4 = ProductID + ".randompack4_3";
    static inline const std::string ProductID_Random_Pack_5 = ProductID + ".randompack5_3";
    static inline const std::string ProductID_Random_Pack_6 = ProductID + ".randompack6_3";
    static inline const std::string ProductID_Random_Pack_7 = ProductID + ".randompack7_4";
    static inline const std::string ProductID_Random_Pack_8 = ProductID + ".randompack8_2";
    static inline const std::string ProductID_Random_Pack_9 = ProductID + ".randompack9_3";
    static inline const std::string ProductID_Random_Pack_10 = ProductID + ".randompack10_4";
    static inline const std::string ProductID_Random_Pack_11 = ProductID + ".randompack11_4";
    static inline const std::string ProductID_Random_Pack_12 = ProductID + ".randompack12_5";
    static inline const std::string ProductID_Random_Pack_13 = ProductID + ".randompack13_6";
    static inline const std::string ProductID_Random_Pack_14 = ProductID + ".randompack14_6";
    static inline const std::string ProductID_Random_Pack_15 = ProductID + ".randompack15_7";
    static inline const std::string ProductID_Random_Pack_16 = ProductID + ".randompack16_8";
    // GetIAPProducts adds this one by name, so the store is asked for its price like any other.
    static inline const std::string ProductID_Random_Pack_17 = ProductID + ".randompack17_10";
};

} // namespace Tavrelo::Game
