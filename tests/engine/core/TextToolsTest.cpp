#include "engine/core/Color.h"
#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace Tavrelo {
namespace {

TEST(Strings, FixedDecimalsRoundHalvesAwayFromZero) {
    const std::tuple<double, int, const char*> cases[] = {
        {0, 2, "0.00"},     {0.5, 0, "1"},      {2.5, 0, "3"},
        {-2.5, 0, "-3"},    {1.005, 2, "1.01"}, {999.999, 2, "1000.00"},
        {0.004, 2, "0.00"}, {-0.2, 0, "0"},     {1e20, 0, "100000000000000000000"}};
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(FormatFixed(value, decimals), text);
    }
    EXPECT_EQ(FormatGrouped(-1234567.5), "-1,234,568");
}

TEST(Strings, UrlCodingRoundTripsAndToleratesBrokenEscapes) {
    EXPECT_EQ(UrlDecode(UrlEncode("a b&c=花/")), "a b&c=花/");
    EXPECT_EQ(UrlDecode("100%+%zz%4"), "100% %zz%4");
}

TEST(Color, ReadsEveryHtmlForm) {
    EXPECT_EQ(Color::Parse("#f80"), Color::FromRgb(0xff8800));
    EXPECT_EQ(Color::Parse("#01020304"), Color::FromBytes(1, 2, 3, 4));
    EXPECT_EQ(Color::Parse("Red"), Color::FromRgb(0xff0000));
    EXPECT_FALSE(Color::Parse("#12345"));
    EXPECT_FALSE(Color::Parse("#ggg"));
}

TEST(Crypto, SealedTextOpensOnlyUnalteredAndWithItsKey) {
    const std::string key = Crypto::RandomBytes(Crypto::KEY_BYTES);
    std::string sealed = Crypto::FromBase64(Crypto::ToBase64(Crypto::Seal(key, "token"))).value();
    EXPECT_EQ(Crypto::Open(key, sealed), "token");
    EXPECT_FALSE(Crypto::Open(Crypto::RandomBytes(Crypto::KEY_BYTES), sealed));
    sealed.back() ^= 1;
    EXPECT_FALSE(Crypto::Open(key, sealed));
}

TEST(Files, OutsideTextCannotNameAnotherFolder) {
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "a..b", "a\n"}) {
        EXPECT_FALSE(Files::IsSafeName(name)) << name;
    }
    EXPECT_TRUE(Files::IsSafeName("uid_1.db"));
}

} // namespace
} // namespace Tavrelo
