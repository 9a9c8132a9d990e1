#include "framework/LocalizationService.h"

#include "engine/storage/Preferences.h"
#include "framework/Util.h"
#include "support/ExpectedError.h"
#include "support/TempFolder.h"

namespace Tavrelo::Framework {
namespace {

class Tables : public testing::Test, public Object {
protected:
    Tables() {
        Write("English/a.csv", "quoted,\"one, two\"\r\nescaped,one\\, two\nbare,one, two\nlines,one\\ntwo\n"
                               "said,\"say \"\"hi\"\"\"\nempty,\"\"\nshared,first\n");
        Write("English/b.csv", "shared,second");
        Write("German/a.csv", "shared,erste\n");
    }

    void Write(const Path& name, std::string_view text) { ASSERT_TRUE(Files::Write(root / name, text)); }

    TempFolder root;
};

TEST_F(Tables, ReadsQuotesEscapesAndDuplicates) {
    const LocalizationService texts(root.GetPath());
    const std::pair<const char*, const char*> cases[] = {
        {"quoted", "one, two"}, {"escaped", "one, two"}, {"bare", "bare"},       {"lines", "one\ntwo"},
        {"said", "say \"hi\""}, {"shared", "first"},     {"missing", "missing"}, {"empty", ""}};
    for (const auto& [key, text] : cases) {
        EXPECT_EQ(texts.Get(key), text);
    }
    EXPECT_EQ(texts.GetFromFile("b", "shared"), "second");
}

TEST_F(Tables, RemembersTheLanguageAndRecoversFromAnUnknownOne) {
    LocalizationService texts(root.GetPath());
    std::string heard;
    texts.OnLanguageChanged.Add(this, [&] { heard = texts.Get("shared"); });
    texts.SetLanguage(LanguageInfo::German);
    EXPECT_EQ(heard, "erste");
    EXPECT_EQ(LocalizationService(root.GetPath()).Language(), LanguageInfo::German);

    const ExpectedError unknown("Unknown language saved to prefs : xx");
    Preferences::Instance().SetString("LocalizationService.Current", "xx");
    EXPECT_EQ(LocalizationService(root.GetPath()).Language(), LanguageInfo::English);
    EXPECT_EQ(Preferences::Instance().GetString("LocalizationService.Current"), "en");
}

TEST(CustomFormat, FillsNamedAndFormattedPlaceholders) {
    using StringCustomFormat::CustomFormat;
    EXPECT_EQ(CustomFormat("{@1:count} of {@0:name} {{x}}", "roses", 5), "5 of roses {x}");
    EXPECT_EQ(CustomFormat("{@0:} {@0:число}", 3), "3 3");
    EXPECT_EQ(CustomFormat("{0:0.00} {1:N0} {2:D2} {3:0.##}", 0.5, 12345, 7, 1.5), "0.50 12,345 07 1.5");

    const ExpectedError malformed("does not fit");
    for (const char* text : {"{1}", "{0", "}", "{x}", "{@0}", "{@10:tenth}", "{@0:one.two}"}) {
        EXPECT_EQ(CustomFormat(text, 1), text);
    }
}

TEST(Countdown, RoundsHalvesUpAndWrapsAtADay) {
    EXPECT_EQ(Util::ToCountDownFormatString(59.5), "00:01:00");
    EXPECT_EQ(Util::ToCountDownFormatString(90000), "01:00:00");
    EXPECT_EQ(Util::ToCountDownLongFormatString(86399.4), "23:59:59");
    EXPECT_EQ(Util::ToCountDownShortFormatString(3661), "01:01");
}

} // namespace
} // namespace Tavrelo::Framework
