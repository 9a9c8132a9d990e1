/*
 * Pins how game amounts turn into text, JSON and integers, and how currency prices add and
 * multiply. The expected strings are exact, so a change in rounding, suffixes or field output
 * shows up as a failing comparison. No player or database is involved.
 */
#include "engine/core/FieldTable.h"
#include "engine/core/Json.h"
#include "state/rules/CurrencyPriceModel.h"
#include "state/rules/CurrencyPropertyModel.h"

#include <gmock/gmock.h>

namespace Tavrelo::Game {
namespace {

TEST(CustomDouble, HasThreeTextForms) {
    // A suffix starts strictly above its threshold, so 1000 stays plain while 1001 is 1K. The unit
    // is chosen before rounding, so 999999 gives 1000K, not 1M. Whole results lose their decimals.
    // Halves round away from zero, whereas flooring takes 2.5 to 2.
    const struct {
        double value;
        const char* rounded;
        const char* floored;
        const char* picked;
    } cases[] = {
        {0, "0", "0", "0"},
        {0.05, "0", "0", "0.05"},
        {0.5, "1", "0", "0.5"},
        {-0.5, "-1", "-1", "-0.5"},
        {2.5, "3", "2", "2.5"},
        {12.75, "13", "12", "12.75"},
        {999.9, "1000", "999", "999.9"},
        {1000, "1000", "1000", "1000"},
        {1001, "1K", "1K", "1K"},
        {1050, "1.05K", "1.05K", "1.05K"},
        {1100, "1.10K", "1.10K", "1.1K"},
        {1125, "1.13K", "1.12K", "1.13K"},
        {1500, "1.50K", "1.50K", "1.5K"},
        {1999, "2K", "1.99K", "2K"},
        {48000, "48K", "48K", "48K"},
        {999999, "1000K", "999.99K", "1000K"},
        {1000000, "1000K", "1000K", "1000K"},
        {1000001, "1M", "1M", "1M"},
        {1090000, "1.09M", "1.09M", "1.09M"},
        {1900000, "1.90M", "1.90M", "1.9M"},
        {3600000, "3.60M", "3.60M", "3.6M"},
        {1e9 + 1, "1B", "1B", "1B"},
        {2.5e15, "2.50AA", "2.50AA", "2.5AA"},
        {2e36, "2HH", "2HH", "2HH"},
        {2.5e39, "2.50", "2.50", "2.5"},
        {-2500, "-2500", "-2500", "-2500"},
        {INFINITY, "Infinity", "Infinity", "Infinity"},
    };
    for (const auto& [value, rounded, floored, picked] : cases) {
        EXPECT_EQ(CustomDouble(value).ToString(), rounded);
        EXPECT_EQ(CustomDouble(value).ToFloorString(), floored);
        EXPECT_EQ(CustomDouble(value).ToString("{0:0.00}", true), picked);
    }
    // The fraction is dropped, and 1e19 throws because it exceeds the int64 maximum of about
    // 9.2e18.
    EXPECT_EQ(CustomDouble(2.5).ToInt64(), 2);
    EXPECT_THROW(CustomDouble(1e19).ToInt64(), std::overflow_error);
}

TEST(CustomDouble, IsStoredAsAPlainNumberAndReadOnlyFromOne) {
    EXPECT_EQ(ToJsonText(CurrencyQuantity{12, 2.5}), R"({"Earned":12.0,"Spent":2.5})");
    EXPECT_EQ(CustomDouble::FromJsonValue(Json::Parse("7")), 7);
    try {
        CustomDouble::FromJsonValue(Json::Parse(R"("7")"));
        ADD_FAILURE() << "a text is no amount";
    } catch (const JsonError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith(R"(Expected int in "7")"));
    }
}

TEST(CurrencyPriceModel, SumsListEveryCurrencyAndProductsDropTickets) {
    const CurrencyPriceModel sum =
        CurrencyPriceModel(1, 0, 2) + CurrencyPriceModel(CurrencyType::AdTicket, 4);
    EXPECT_EQ(sum.enabledCurrencyTypes().size(), 5u);
    // Times 3, Energy 1 becomes 3 and Purplegem 2 becomes 6. Ruby stays listed at 0, but the 4
    // tickets vanish instead of becoming 12.
    EXPECT_EQ(ToJsonText(sum * 3), R"({"m_CurrencyDict":{"Energy":3.0,"Ruby":0.0,"Purplegem":6.0}})");
}

} // namespace
} // namespace Tavrelo::Game
