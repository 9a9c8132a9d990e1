/*
 * Covers number formatting, URL coding, colours, cryptography and file names, mostly as pairs of
 * input and expected result. Each test stands by itself, and the cases lean towards the edges:
 * halves in rounding, broken escapes, altered ciphertext, special keys and names that would lead
 * out of a folder.
 */
#include "engine/core/Color.h"
#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace Tavrelo {
namespace {

TEST(Strings, FixedDecimalsRoundHalvesAwayFromZero) {
    // As a double, 1.005 is slightly less than it looks, so rounding its exact value would give
    // 1.00; the expected 1.01 follows the decimal digits. A result that rounds to zero loses its
    // minus sign, and 1e20 is too large for a 64-bit integer.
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
    // A percent sign without two hex digits after it stays as it is, whether they are wrong or cut
    // off, while a plus still becomes a space.
    EXPECT_EQ(UrlDecode("100%+%zz%4"), "100% %zz%4");
}

TEST(Color, ReadsEveryHtmlForm) {
    // In the short form each digit is doubled, so f80 stands for ff8800.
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
    // One flipped bit is enough: the text must be refused, not opened as something else.
    sealed.back() ^= 1;
    EXPECT_FALSE(Crypto::Open(key, sealed));
}

// The eight points of small order, by the y of each pair of them (and the encodings of 0 and 1 at p and p +
// 1), with either sign of x: a signature that any of them "verifies" can be made by anyone.
TEST(Crypto, AKeyOfSmallOrderVerifiesNothing) {
    // With one byte put before and one after, these make up the 32 bytes of a key.
    const std::string ones(30, '\xff');
    const std::vector<std::string> smallOrderY{
        Crypto::FromHex("0000000000000000000000000000000000000000000000000000000000000000").value(),
        Crypto::FromHex("0100000000000000000000000000000000000000000000000000000000000000").value(),
        Crypto::FromHex("26e8958fc2b227b045c3f489f2ef98f0d5dfac05d3c63339b13802886d53fc05").value(),
        Crypto::FromHex("c7176a703d4dd84fba3c0b760d10670f2a2053fa2c39ccc64ec7fd7792ac037a").value(),
        "\xec" + ones + "\x7f",
        "\xed" + ones + "\x7f",
        "\xee" + ones + "\x7f",
    };
    for (std::string key : smallOrderY) {
        EXPECT_TRUE(Crypto::IsSmallOrderEd25519Key(key)) << Crypto::ToHex(key);
        // The top bit of the last byte holds the sign of x, so this gives the other point with the
        // same y.
        key.back() = static_cast<char>(key.back() | 0x80);
        EXPECT_TRUE(Crypto::IsSmallOrderEd25519Key(key)) << Crypto::ToHex(key);
    }
    // The identity "signs" anything with R the base point and S one.
    const std::string identity = smallOrderY[1];
    // The first 32 bytes are R and the last 32 are S. With the identity as key A, the term k·A
    // vanishes whatever the message is, so S·B = R + k·A comes down to B = B and holds. The
    // refusal must therefore come from the key itself.
    const std::string forged =
        Crypto::FromHex("5866666666666666666666666666666666666666666666666666666666666666"
                        "0100000000000000000000000000000000000000000000000000000000000000")
            .value();
    EXPECT_FALSE(Crypto::VerifyEd25519(identity, "anything at all", forged));

    const std::string privateKey = Crypto::RandomBytes(Crypto::KEY_BYTES);
    const std::string publicKey = Crypto::Ed25519PublicKey(privateKey);
    // An ordinary key has to pass, or a check that refused everything would satisfy the lines
    // above.
    EXPECT_FALSE(Crypto::IsSmallOrderEd25519Key(publicKey));
    EXPECT_TRUE(Crypto::VerifyEd25519(publicKey, "words", Crypto::SignEd25519(privateKey, "words")));
}

TEST(Files, OutsideTextCannotNameAnotherFolder) {
    // Both kinds of slash are refused on every platform, as are two dots even in the middle of a
    // name, and control characters.
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "a..b", "a\n"}) {
        EXPECT_FALSE(Files::IsSafeName(name)) << name;
    }
    EXPECT_TRUE(Files::IsSafeName("uid_1.db"));
}

} // namespace
} // namespace Tavrelo
