#include "engine/ui/Text.h"
#include "engine/text/CaseText.h"
#include "engine/text/DateText.h"
#include "engine/text/StyledText.h"
#include "engine/text/TextLayout.h"
#include "support/PointerScript.h"

#include <gmock/gmock.h>

namespace Tavrelo {
namespace {

TextLayout Arranged(std::string_view text, float width, bool tags = true) {
    TextLayout layout;
    layout.SetText(text, Font::Get(), tags);
    layout.Arrange({.size = 100, .minSize = 100, .maxSize = 100}, {0, 0, width, 1000});
    return layout;
}

std::vector<int> GlyphsPerLine(const TextLayout& layout) {
    std::map<float, int, std::greater<>> lines;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        ++lines[glyph.pen.y];
    }
    std::vector<int> counts;
    for (const auto& [baseline, count] : lines) {
        counts.push_back(count);
    }
    return counts;
}

TEST(TextLayout, BreaksWhereEachScriptAllows) {
    struct Case {
        const char* text;
        float width;
        std::vector<int> glyphsPerLine;
    };
    for (const Case& test :
         {Case{"grow a garden", 450, {5, 6}}, Case{"новое растение", 600, {5, 8}},
          Case{"走路种花园", 350, {3, 2}}, Case{"走路种。花", 350, {2, 3}}, Case{"정원 가꾸기", 400, {2, 3}},
          Case{"見つけると開きます", 750, {5, 4}}, Case{"a\nb", 900, {1, 1}}, Case{"abc", 1, {1, 1, 1}},
          Case{"abc\u00ADdef", 900, {6}}, Case{"abc\u00ADdef", 300, {4, 3}}}) {
        EXPECT_EQ(GlyphsPerLine(Arranged(test.text, test.width)), test.glyphsPerLine) << test.text;
    }
}

// Japanese breaks between phrases, and never inside a verb's ending.
TEST(TextLayout, KeepsAJapaneseVerbWholeWithItsEnding) {
    struct Case {
        const char* text;
        float width;
        std::vector<int> glyphsPerLine;
    };
    for (const Case& test :
         {Case{"庭で育てましょう。", 750, {2, 7}}, Case{"歩数が届いています。", 750, {3, 7}},
          Case{"新しい植物に使いましょう。", 750, {6, 7}}, Case{"明日は雨が降るでしょう。", 850, {5, 7}},
          Case{"見つけると開きます", 750, {5, 4}}}) {
        EXPECT_EQ(GlyphsPerLine(Arranged(test.text, test.width)), test.glyphsPerLine) << test.text;
    }
}

TEST(TextLayout, BreaksANameOnlyBetweenItsWords) {
    struct Case {
        const char* name;
        float width;
        std::vector<int> glyphsPerLine;
    };
    for (const Case& test :
         {Case{"うとうと\u200Bデイジー", 550, {4, 4}}, Case{"三角钢琴\u200B牡丹", 450, {4, 2}},
          Case{"꾸벅 데이지", 350, {2, 3}}, Case{"Sleepy Daisy", 400, {6, 5}},
          Case{"Kuschel\u00ADblume", 600, {8, 5}}, Case{"Knospen-Lied", 600, {8, 4}}}) {
        EXPECT_EQ(GlyphsPerLine(Arranged(WholeName(test.name), test.width)), test.glyphsPerLine) << test.name;
    }

    // A name without a seam that does not fit shrinks onto one line rather than break inside its word.
    TextLayout layout;
    layout.SetText(WholeName("テレイチゴ"), Font::Get(), false);
    layout.Arrange({.size = 100, .minSize = 40, .maxSize = 100}, {0, 0, 350, 1000});
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_EQ(WholeName(WholeName("うとうと")), WholeName("うとうと"));
    EXPECT_EQ(WholeName("Sleepy Daisy"), "Sleepy Daisy");
}

// Lines that a path breaks never end in its first slash.
TEST(TextLayout, BreaksAPathOnlyAfterASlashThatIsNotItsFirst) {
    struct Case {
        std::string text;
        float width;
        std::vector<int> glyphsPerLine;
    };
    for (const Case& test : {Case{"folder " + WholePath("/tmp/garden"), 750, {6, 11}},
                             Case{"file " + WholePath("server/server.db"), 1000, {4, 16}},
                             Case{"folder " + WholePath("/tmp/tmp.Xq81Ks07Lm/lumfern"), 1200, {11, 15, 7}},
                             Case{WholePath("garden.db"), 800, {9}}}) {
        EXPECT_EQ(GlyphsPerLine(Arranged(test.text, test.width)), test.glyphsPerLine) << test.text;
    }
    EXPECT_EQ(WholePath("garden.db"), "garden.db");
}

TEST(TextLayout, TagsStyleTheirPartAndAnythingElseStaysText) {
    const TextLayout styled = Arranged("a<color=#ff0000>b<size=50>c</size></color>d", 900);
    ASSERT_EQ(styled.Glyphs().size(), 4u);
    EXPECT_EQ(styled.Glyphs()[1].color, Color::FromRgb(0xff0000));
    EXPECT_EQ(styled.Glyphs()[2].size, 50);
    EXPECT_EQ(styled.Glyphs()[3].color, std::nullopt);

    EXPECT_EQ(Arranged("<3<size=x></color>", 9000).Glyphs().size(), 18u);
    EXPECT_EQ(Arranged("<size=50>", 9000, false).Glyphs().size(), 9u);
    EXPECT_EQ(Arranged("a\xff\xc3", 9000).Glyphs().size(), 3u);
}

TEST(UpperCaseText, CapitalisesEveryScriptThatHasCapitals) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Tausche Schritte gegen Schätze", "TAUSCHE SCHRITTE GEGEN SCHÄTZE"},
        {"Straße", "STRASSE"},
        {"Échange tes pas", "ÉCHANGE TES PAS"},
        {"Меняйте шаги", "МЕНЯЙТЕ ШАГИ"},
        {"歩数を交換", "歩数を交換"},
        {"In the jar: {0}", "IN THE JAR: {0}"},
    };
    for (const auto& [text, upper] : cases) {
        EXPECT_EQ(UpperCaseText(text), upper) << text;
    }
}

TEST(DateText, WritesHoursAndDaysAsEachLanguageDoes) {
    const std::tuple<int, const char*, std::string_view> hours[] = {
        {20, "en-US", "8 PM"}, {0, "en-US", "12 AM"},     {12, "en-US", "12 PM"},   {20, "de-DE", "20 Uhr"},
        {20, "fr-FR", "20 h"}, {20, "ru-RU", "20:00"},    {8, "it-IT", "08:00"},    {20, "ja-JP", "20時"},
        {20, "zh-CN", "20时"}, {20, "ko-KR", "오후 8시"}, {20, "zh-HK", "下午8時"}, {23, "es-ES", "23:00"},
    };
    for (const auto& [hour, culture, text] : hours) {
        EXPECT_EQ(HourOfDayText(hour, culture), text) << culture << " " << hour;
    }
    EXPECT_EQ(MonthAndDayText(DateTime(2027, 3, 12, 23), "de-DE"), "12. März");
    EXPECT_EQ(MonthAndDayText(DateTime(2027, 3, 12), "en-US"), "March 12");
}

TEST(Text, ShrinksRatherThanSplitAWordAndTellsWhenEvenThatFails) {
    Text& label =
        BuildPage(R"(<node name="t" size="300 200"><Text size="60" minSize="20"/></node>)").Child<Text>("t");
    label.SetText("OK");
    EXPECT_EQ(label.FittedSize(), 60);

    label.SetText("Einstellungen");
    EXPECT_LT(label.FittedSize(), 60);
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_FALSE(label.Overflows());

    label.GetNode().SetWidth(label.PreferredWidth());
    EXPECT_EQ(label.FittedSize(), 60);

    label.SetText(std::string(900, 'm'));
    EXPECT_EQ(label.FittedSize(), 20);
    EXPECT_TRUE(label.Overflows());
}

TEST(Text, HasGlyphsForEveryLanguageAndTellsOfThoseItLacks) {
    Text& label = BuildPage(R"(<node name="t"><Text/></node>)").Child<Text>("t");
    label.SetText("Größe œuf ação ¿qué? Ёж 花园 庭園 ひらがな 정원 ×…—\n");
    EXPECT_FALSE(label.LacksGlyph());
    label.SetText("\U0001F331");
    EXPECT_TRUE(label.LacksGlyph());
}

} // namespace
} // namespace Tavrelo
