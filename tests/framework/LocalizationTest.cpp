/*
 * Runs the localization service on CSV tables written to a temporary folder and checks which text
 * a key yields, what gets logged and how the chosen language is kept. A service reads its tables
 * while it is constructed and takes its language from Preferences, so building a second one shows
 * what the first has stored. The closing tests cover culture names, placeholder formatting and
 * countdown texts, which need no tables.
 */
#include "framework/LocalizationService.h"

#include "engine/storage/Preferences.h"
#include "framework/Util.h"
#include "support/ExpectedError.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Tavrelo::Framework {
namespace {

// Deriving from Object lets the fixture be the owner of its OnLanguageChanged subscriptions.
class Tables : public testing::Test, public Object {
protected:
    Tables() {
        // After C++ unescaping the file holds a backslash before the comma in "escaped" and a
        // backslash with an n, not a line break, in "lines". One row ends in CRLF, and b.csv ends
        // without a line break, so both endings get parsed.
        Write("English/a.csv", "quoted,\"one, two\"\r\nescaped,one\\, two\nbare,one, two\nlines,one\\ntwo\n"
                               "said,\"say \"\"hi\"\"\"\nempty,\"\"\nshared,first\n");
        Write("English/b.csv", "shared,second");
        Write("German/a.csv", "shared,erste\n");
    }

    // A fatal assertion needs a function returning void and cannot stand in a constructor, hence
    // the helper.
    void Write(const Path& name, std::string_view text) { ASSERT_TRUE(Files::Write(root / name, text)); }

    TempFolder root;
};

TEST_F(Tables, ReadsQuotesEscapesAndDuplicates) {
    const LocalizationService texts(root.GetPath());
    // The unquoted comma in "bare" makes a third field, so the row yields no text and Get returns
    // the key, as for a missing one. An empty text is a real value and is not replaced by its key.
    const std::pair<const char*, const char*> cases[] = {
        {"quoted", "one, two"}, {"escaped", "one, two"}, {"bare", "bare"},       {"lines", "one\ntwo"},
        {"said", "say \"hi\""}, {"shared", "first"},     {"missing", "missing"}, {"empty", ""}};
    for (const auto& [key, text] : cases) {
        EXPECT_EQ(texts.Get(key), text);
    }
    // Get keeps the text of the first table, a, while the second one stays reachable through its
    // own file.
    EXPECT_EQ(texts.GetFromFile("b", "shared"), "second");
}

TEST_F(Tables, RemembersTheLanguageAndRecoversFromAnUnknownOne) {
    LocalizationService texts(root.GetPath());
    std::string heard;
    // The listener reads a text to show that the German tables are loaded before listeners are
    // told.
    texts.OnLanguageChanged.Add(this, [&] { heard = texts.Get("shared"); });
    texts.SetLanguage(LanguageInfo::German);
    EXPECT_EQ(heard, "erste");
    EXPECT_EQ(LocalizationService(root.GetPath()).Language(), LanguageInfo::German);

    const ExpectedError unknown("Unknown language saved to prefs : xx");
    Preferences::Instance().SetString("LocalizationService.Current", "xx");
    EXPECT_EQ(LocalizationService(root.GetPath()).Language(), LanguageInfo::English);
    // The recovery is written back, so the next start finds a known code.
    EXPECT_EQ(Preferences::Instance().GetString("LocalizationService.Current"), "en");
}

TEST_F(Tables, AMissingTextFallsBackAndEveryDuplicateIsWarnedOfOncePerTable) {
    std::vector<std::string> warnings;
    // The hook must exist before the service, which logs its duplicates while being constructed.
    const Log::Hook hook([&warnings](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) {
            warnings.push_back(line);
        }
    });
    Write("English/b.csv", "shared,second\ntwice,one\ntwice,two\n");
    const LocalizationService texts(root.GetPath());
    // "twice" repeats both in b's own table and in the merged one, giving two lines. "shared"
    // occurs once in b and clashes with a in the merged table alone.
    EXPECT_THAT(warnings,
                testing::ElementsAre("Duplicate string : b : shared", "Duplicate string : b : twice",
                                     "Duplicate string : b : twice"));
    EXPECT_EQ(texts.Get("twice"), "one");

    warnings.clear();
    EXPECT_EQ(texts.Get("no.such"), "no.such");
    EXPECT_EQ(texts.Get("no.such", "fallback"), "fallback");
    EXPECT_EQ(texts.GetFromFile("c", "shared"), "");
    EXPECT_EQ(texts.GetFromFile("b", "no.such", "fallback"), "fallback");
    // Passing a fallback does not silence the warning. The blank at the end of the first two lines
    // is part of the logged text.
    EXPECT_THAT(warnings, testing::ElementsAre("Localization Key Not Found English : no.such ",
                                               "Localization Key Not Found English : no.such ",
                                               "Localization File Not Found : c",
                                               "Localization Key Not Found : no.such"));
}

TEST_F(Tables, SettingALanguageRereadsTellsAndRemembersEvenAnUnknownOne) {
    LocalizationService texts(root.GetPath());
    int told = 0;
    texts.OnLanguageChanged.Add(this, [&told] { ++told; });
    // Put in by hand to show that setting a language rebuilds the merged table instead of adding
    // to it.
    texts.Strings["stale"] = "left over";
    texts.SetLanguage(LanguageInfo::English);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(texts.Has("stale"));

    const ExpectedError invalid("Invalid Language Klingon");
    const ExpectedError noTables("Localization Files Not Found : Klingon");
    // An unknown language logs two errors but is still taken over, announced and stored. With no
    // tables behind it, Get returns the key.
    texts.SetLanguage({"Klingon", "tlh"});
    EXPECT_EQ(told, 2);
    EXPECT_EQ(texts.Language().Name, "Klingon");
    EXPECT_EQ(texts.Get("shared"), "shared");
    EXPECT_EQ(Preferences::Instance().GetString("LocalizationService.Current"), "tlh");

    // A stored code is matched exactly.
    const ExpectedError unknown("Unknown language saved to prefs : zh-hans");
    Preferences::Instance().SetString("LocalizationService.Current", "zh-hans");
    EXPECT_EQ(LocalizationService(root.GetPath()).Language(), LanguageInfo::English);
}

TEST(CultureUtil, NamesTheCultureOfEachLanguageAndTheUSForAnyOther) {
    // The bare "zh" names no script and gets the US culture like any unknown code.
    for (const auto& [code, culture] : {std::pair{"zh-Hans", "zh-CN"},
                                        {"zh-Hant", "zh-HK"},
                                        {"pt", "pt-PT"},
                                        {"ko", "ko-KR"},
                                        {"en", "en-US"},
                                        {"", "en-US"},
                                        {"zh", "en-US"}}) {
        EXPECT_EQ(CultureUtil::GetSpecificCultureName(code), culture) << code;
    }
}

TEST(CustomFormat, FillsNamedAndFormattedPlaceholders) {
    using StringCustomFormat::CustomFormat;
    // The number picks the argument and the name after the colon is just a label, so arguments may
    // appear in any order. Doubled braces give literal ones.
    EXPECT_EQ(CustomFormat("{@1:count} of {@0:name} {{x}}", "roses", 5), "5 of roses {x}");
    EXPECT_EQ(CustomFormat("{@0:} {@0:число}", 3), "3 3");
    EXPECT_EQ(CustomFormat("{0:0.00} {1:N0} {2:D2} {3:0.##}", 0.5, 12345, 7, 1.5), "0.50 12,345 07 1.5");

    const ExpectedError malformed("does not fit");
    // With one argument, 1 and 10 are out of range. The others lack a brace, a number or the
    // colon, or have a dot in the name. Such a text comes back unchanged.
    for (const char* text : {"{1}", "{0", "}", "{x}", "{@0}", "{@10:tenth}", "{@0:one.two}"}) {
        EXPECT_EQ(CustomFormat(text, 1), text);
    }
}

TEST(Countdown, RoundsHalvesUpAndWrapsAtADay) {
    // 59.5 rounds to 60 seconds, hence one minute. 90000 seconds are 25 hours, and the full day is
    // dropped. 86399.4 rounds down and so stays short of the wrap.
    EXPECT_EQ(Util::ToCountDownFormatString(59.5), "00:01:00");
    EXPECT_EQ(Util::ToCountDownFormatString(90000), "01:00:00");
    EXPECT_EQ(Util::ToCountDownLongFormatString(86399.4), "23:59:59");
    EXPECT_EQ(Util::ToCountDownShortFormatString(3661), "01:01");
}

} // namespace
} // namespace Tavrelo::Framework
