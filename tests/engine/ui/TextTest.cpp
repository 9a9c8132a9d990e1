/*
 * Exercises how text is broken, marked up and fitted, and how cases, dates and prices are written.
 * The layout tests share two helpers: one arranges a text at a fixed size in a box of given width,
 * the other reduces the result to glyph counts from the top line down, so an expectation reads as
 * a list of numbers. Break rules are also tested without a layout, by asking for the seams inside
 * a word. The last tests build a page from markup and watch a label refit when its text or width
 * changes.
 */
#include "engine/ui/Text.h"
#include "engine/text/CaseText.h"
#include "engine/text/DateText.h"
#include "engine/text/PriceText.h"
#include "engine/text/StyledText.h"
#include "engine/text/TextLayout.h"
#include "support/PointerScript.h"

#include <gmock/gmock.h>
#include <unicode/unistr.h>

namespace Tavrelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The smallest and largest size are both 100, so the layout cannot shrink a text to avoid a break
// and the width alone decides where lines end.
TextLayout Arranged(std::string_view text, float width, bool tags = true) {
    TextLayout layout;
    layout.SetText(text, Font::Get(), tags);
    layout.Arrange({.size = 100, .minSize = 100, .maxSize = 100}, {0, 0, width, 1000});
    return layout;
}

// Glyphs are grouped by the exact height of their pen, so those of one line must share the same
// value. The map sorts heights downwards, which puts the top line first. Spaces leave no glyph:
// "grow a garden" broken before its last word gives 5 and 6.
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
    // At 350 three Chinese characters fit, yet 走路种。花 breaks as 2 and 3, because a full stop may
    // not begin a line and takes the character before it along. A soft hyphen is invisible while
    // the word fits, 6 glyphs, and is drawn where the word breaks, 4 and 3.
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
    // Filling each line would put seven of the nine characters of 庭で育てましょう。 on the first line at
    // 750. The expected 2 and 7 break after 庭で instead and leave the verb in one piece.
    for (const Case& test :
         {Case{"庭で育てましょう。", 750, {2, 7}}, Case{"歩数が届いています。", 750, {3, 7}},
          Case{"新しい植物に使いましょう。", 750, {6, 7}}, Case{"明日は雨が降るでしょう。", 850, {5, 7}},
          Case{"見つけると開きます", 750, {5, 4}}}) {
        EXPECT_EQ(GlyphsPerLine(Arranged(test.text, test.width)), test.glyphsPerLine) << test.text;
    }
}

// The places inside a word where a line would rather break, as "before|after".
std::vector<std::string> SeamsInside(std::string_view text, std::string_view word) {
    // FindBreaks takes whole code points and its result is indexed by them, while ICU strings
    // count UTF-16 units. The text is therefore widened one code point at a time, so that a
    // surrogate pair becomes one entry.
    const icu::UnicodeString wide = icu::UnicodeString::fromUTF8(text);
    std::u32string wider;
    for (int32_t i = 0; i < wide.length(); i = wide.moveIndex32(i, 1)) {
        wider += char32_t(wide.char32At(i));
    }
    const icu::UnicodeString part = icu::UnicodeString::fromUTF8(word);
    // indexOf answers in UTF-16 units, so the units before the word are counted again as code
    // points. The word has to occur in the text, and its first occurrence is the one examined.
    const std::size_t from = std::size_t(wide.countChar32(0, wide.indexOf(part)));
    const std::size_t to = from + std::size_t(part.countChar32());
    const std::vector<TextBreak> breaks = FindBreaks(wider);
    std::vector<std::string> seams;
    // An entry tells of a break before its own character. The loop starts one past the word's
    // first character, since a break in front of the word does not split it.
    for (std::size_t i = from + 1; i < to; ++i) {
        if (breaks[i].startsPhrase) {
            std::string before;
            std::string after;
            icu::UnicodeString(UChar32(wider[i - 1])).toUTF8String(before);
            icu::UnicodeString(UChar32(wider[i])).toUTF8String(after);
            seams.push_back(before + "|" + after);
        }
    }
    return seams;
}

// Words that a line once split: a Japanese line breaks between phrases only, and the pronoun that a hyphen
// ties to its verb stays with it.
TEST(LineBreaks, KeepsWordsWholeThatTheDictionarySplits) {
    struct Case {
        const char* text;
        const char* phrase;
    };
    // Each phrase is searched inside its full sentence, because the neighbouring words decide
    // where phrases begin. An empty result still allows a break right before the phrase.
    for (const Case& test :
         {Case{"Deixa o Lumfern contá-los.", "contá-los."},
          Case{"Junta-te a mim e trocamos plantas!", "Junta-te"},
          Case{"Rejoins-moi, on échangera des plantes !", "Rejoins-moi"},
          Case{"全部見つけるのを手伝ってくれる？", "手伝って"},
          Case{"タップして再接続してください。", "再接続"},
          Case{"タップして再接続してください。", "ください"},
          Case{"プライバシーポリシーをお読みください。", "お読み"}, Case{"苗はひとりでに育つよ。", "育つよ"},
          Case{"Lumfernでは歩くたびに庭が育つよ。", "育つよ"}, Case{"庭で育てましょう。", "育てましょう"},
          Case{"明日は雨が降るでしょう。", "でしょう"},
          Case{"フレンドが注文を手伝ってくれます。", "手伝って"}, Case{"ブーストを使うと", "ブースト"}}) {
        EXPECT_THAT(SeamsInside(test.text, test.phrase), IsEmpty()) << test.text;
    }
    // Between phrases, and after a hyphen that joins two words, a line still breaks.
    EXPECT_THAT(SeamsInside("Lumfernでは歩くたびに庭が育つよ。", "たびに庭が"), ElementsAre("に|庭"));
    // ElementsAre accepts no further seam, so this long compound may part at this one place and
    // nowhere else.
    EXPECT_THAT(SeamsInside("プライバシーポリシーをお読みください。", "プライバシーポリシー"),
                ElementsAre("ー|ポ"));
    EXPECT_THAT(SeamsInside("ein Knospen-Lied", "Knospen-Lied"), ElementsAre("-|L"));
    EXPECT_THAT(SeamsInside("a well-known plant", "well-known"), ElementsAre("-|k"));
}

// A zero-width space marks a phrase break that a browser keeping words whole would not take. A
// word joiner after a hyphen forbids the break a browser would take there, as in "Junta-te". Where
// the browser's own choice already agrees, as after "well-", the text comes back unchanged.
TEST(LineBreaks, MarksForABrowserThatKeepsWordsWholeWhereTheGameWouldBreak) {
    EXPECT_EQ(MarkBreaksForBrowser("庭が育つよ。"), "庭が\u200B育つよ。");
    EXPECT_EQ(MarkBreaksForBrowser("プライバシーポリシー"), "プライバシー\u200Bポリシー");
    EXPECT_EQ(MarkBreaksForBrowser("Junta-te a mim"), "Junta-\u2060te a mim");
    EXPECT_EQ(MarkBreaksForBrowser("Walk, and grow a well-known garden"),
              "Walk, and grow a well-known garden");
    EXPECT_EQ(MarkBreaksForBrowser("来和我一起种花吧！"), "来和我一起种花吧！");
}

TEST(TextLayout, BreaksANameOnlyBetweenItsWords) {
    struct Case {
        const char* name;
        float width;
        std::vector<int> glyphsPerLine;
    };
    // The zero-width space in a name is its seam and draws nothing: うとうと and デイジー give 4 and 4,
    // though a fifth character would fit at 550. A soft hyphen used as the seam is drawn and
    // counted, so "Kuschel" becomes 8 glyphs.
    for (const Case& test :
         {Case{"うとうと\u200Bデイジー", 550, {4, 4}}, Case{"三角钢琴\u200B牡丹", 450, {4, 2}},
          Case{"꾸벅 데이지", 350, {2, 3}}, Case{"Sleepy Daisy", 400, {6, 5}},
          Case{"Kuschel\u00ADblume", 600, {8, 5}}, Case{"Knospen-Lied", 600, {8, 4}}}) {
        EXPECT_EQ(GlyphsPerLine(Arranged(WholeName(test.name), test.width)), test.glyphsPerLine) << test.name;
    }

    // A name without a seam that does not fit shrinks onto one line rather than break inside its word.
    TextLayout layout;
    layout.SetText(WholeName("テレイチゴ"), Font::Get(), false);
    // Five full-width characters need about 500 at size 100. The box is 350 wide, so the size has
    // to fall to about 70, which the minimum of 40 permits.
    layout.Arrange({.size = 100, .minSize = 40, .maxSize = 100}, {0, 0, 350, 1000});
    EXPECT_EQ(layout.LineCount(), 1);
    // Treating a name twice must give the same as treating it once, so a caller need not know
    // whether it was done before.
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
    // In the third case "folder" and "/tmp/" make 6 + 5 = 11 glyphs, "tmp.Xq81Ks07Lm/" makes 15
    // and "lumfern" 7. The slash stays at the end of the line it closes. In the first case the
    // line breaks at the space, so the path of 11 glyphs stays whole.
    for (const Case& test : {Case{"folder " + WholePath("/tmp/garden"), 750, {6, 11}},
                             Case{"file " + WholePath("server/server.db"), 1000, {4, 16}},
                             Case{"folder " + WholePath("/tmp/tmp.Xq81Ks07Lm/lumfern"), 1200, {11, 15, 7}},
                             Case{WholePath("garden.db"), 800, {9}}}) {
        EXPECT_EQ(GlyphsPerLine(Arranged(test.text, test.width)), test.glyphsPerLine) << test.text;
    }
    EXPECT_EQ(WholePath("garden.db"), "garden.db");
}

TEST(TextLayout, TagsStyleTheirPartAndAnythingElseStaysText) {
    // A text upper-cased whole carries its markup upper-cased too.
    for (const std::string_view text :
         {"a<color=#ff0000>b<size=50>c</size></color>d", "A<COLOR=#FF0000>B<SIZE=50>C</SIZE></COLOR>D",
          "a<Color=#ff0000>b<Size=50><B>c</b></Size></cOLOR>d"}) {
        const TextLayout styled = Arranged(text, 900);
        // Tags that are understood leave no glyph, so the letters a, b, c and d stand at places 0
        // to 3. A glyph outside all colour tags has no colour of its own.
        ASSERT_EQ(styled.Glyphs().size(), 4u) << text;
        EXPECT_EQ(styled.Glyphs()[1].color, Color::FromRgb(0xff0000)) << text;
        EXPECT_EQ(styled.Glyphs()[2].size, 50) << text;
        EXPECT_EQ(styled.Glyphs()[3].color, std::nullopt) << text;
    }

    // All 18 characters stay, as a size that is no number and a closing tag without its opening
    // are plain text.
    EXPECT_EQ(Arranged("<3<size=x></color>", 9000).Glyphs().size(), 18u);
    // Of the 17 characters the closing bold tag is taken as markup, even unopened, and its 4
    // disappear. The colour and size tags have no value and remain as 7 + 6 = 13.
    EXPECT_EQ(Arranged("<COLOR><SIZE></B>", 9000).Glyphs().size(), 13u);
    EXPECT_EQ(Arranged("<size=50>", 9000, false).Glyphs().size(), 9u);
    // Each broken UTF-8 byte still yields one glyph, so bad input neither vanishes nor cuts the
    // text short.
    EXPECT_EQ(Arranged("a\xff\xc3", 9000).Glyphs().size(), 3u);
}

TEST(UpperCaseText, CapitalisesEveryScriptThatHasCapitals) {
    // A letter may turn into two, as ß into SS, so the result can have more characters than the
    // text. Placeholders such as {0} have to come through intact for later formatting.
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

TEST(DateText, WritesDaysAsEachLanguageDoes) {
    // The late hour shows that the date is written as it stands: 23:00 on the 12th does not slip
    // to the 13th.
    EXPECT_EQ(MonthAndDayText(DateTime(2027, 3, 12, 23), "de-DE"), "12. März");
    EXPECT_EQ(MonthAndDayText(DateTime(2027, 3, 12), "en-US"), "March 12");
}

TEST(PriceText, WritesAPriceAsEachLanguageDoes) {
    struct Case {
        int hundredths;
        const char* culture;
        const char* text;
    };
    // The amount is in hundredths, so 199000 is 1990.00 and gets a grouping mark in Spanish. The
    // space beside the sign does not break, which keeps amount and currency on one line. A culture
    // that is not known is written like American English.
    for (const Case& test : {Case{199, "en-US", "$1.99"}, Case{199, "pt-PT", "1,99\u00A0US$"},
                             Case{199, "fr-FR", "1,99\u00A0$US"}, Case{9999, "de-DE", "99,99\u00A0$"},
                             Case{199, "ja-JP", "$1.99"}, Case{199, "zh-Hans-CN", "US$1.99"},
                             Case{199000, "es-ES", "1.990,00\u00A0US$"}, Case{199, "xx-YY", "$1.99"}}) {
        EXPECT_EQ(PriceText(test.hundredths, "USD", test.culture), test.text) << test.culture;
    }
    EXPECT_EQ(PriceText(120, "EUR", "pt-PT"), "1,20\u00A0€");
}

TEST(Text, ShrinksRatherThanSplitAWordAndTellsWhenEvenThatFails) {
    Text& label =
        BuildPage(R"(<node name="t" size="300 200"><Text size="60" minSize="20"/></node>)").Child<Text>("t");
    label.SetText("OK");
    EXPECT_EQ(label.FittedSize(), 60);

    // A single word has no place to break, so the label gives up size to keep it on one line
    // within 300.
    label.SetText("Einstellungen");
    EXPECT_LT(label.FittedSize(), 60);
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_FALSE(label.Overflows());

    // The preferred width is measured at the full size rather than the fitted one, so a node that
    // wide brings the label back to 60. The label refits although its text was not set again.
    label.GetNode().SetWidth(label.PreferredWidth());
    EXPECT_EQ(label.FittedSize(), 60);

    // The size never drops below the minimum of 20. Once that is reached and the text is still too
    // long, Overflows is the sign of it.
    label.SetText(std::string(900, 'm'));
    EXPECT_EQ(label.FittedSize(), 20);
    EXPECT_TRUE(label.Overflows());
}

TEST(Text, HasGlyphsForEveryLanguageAndTellsOfThoseItLacks) {
    Text& label = BuildPage(R"(<node name="t"><Text/></node>)").Child<Text>("t");
    // The line feed at the end has no picture of its own and must not be reported as a lacking
    // glyph.
    label.SetText("Größe œuf ação ¿qué? Ёж 花园 庭園 ひらがな 정원 ×…—\n");
    EXPECT_FALSE(label.LacksGlyph());
    label.SetText("\U0001F331");
    EXPECT_TRUE(label.LacksGlyph());
}

} // namespace
} // namespace Tavrelo
