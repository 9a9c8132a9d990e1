/*
 * Fits a label's font and size to the current language. OnCreate records the authored size and
 * best-fit switch, and UpdateFont then runs at once, on the first frame and after each language
 * change. It first looks for a forced style, from IsDigitText or from the language's entry in
 * specialHandleLanguage; if there is one, it sets the font alone and leaves the sizes. Otherwise
 * it takes the font from FontFor and passes the sizes on to UpdateSize.
 */
#include "ui/widgets/LocalizedTextFont.h"

#include "engine/scene/Registry.h"
#include "engine/text/Font.h"
#include "framework/LocalizationService.h"

namespace Tavrelo::Framework {

namespace {

constexpr int RUSSIAN_SIZE_REDUCTION = 12;
constexpr int IDEOGRAPH_SHRINK_RANGE = 12;

// Each item is a language's code, a space and a style.
void ReadSpecialLanguages(LocalizedTextFont& font, const FieldText& field) {
    font.specialHandleLanguage.clear();
    for (const std::string_view item : field.Items()) {
        const std::size_t space = item.find(' ');
        // "ru EnglishFont" gives the code "ru" and the style EnglishFont. Without a space, npos +
        // 1 wraps to 0 and the whole item is parsed as a style, so a lone style name would pass
        // here; the test for npos below catches it.
        const std::optional<GameFontStyle> style = ParseEnum<GameFontStyle>(item.substr(space + 1));
        if (space == std::string_view::npos || !style) {
            field.Reject("a language code and a font style");
        }
        font.specialHandleLanguage.push_back({std::string(item.substr(0, space)), *style});
    }
}

bool IsWrittenInIdeographs(const LanguageInfo& language) {
    return language == LanguageInfo::Chinese_Hans || language == LanguageInfo::Chinese_Hant ||
           language == LanguageInfo::Japanese;
}

} // namespace

LUMFERN_COMPONENT(LocalizedTextFont)
    .Field("IsDigitText", &LocalizedTextFont::IsDigitText)
    .Field("IsNoNeedsOverrideBestFit", &LocalizedTextFont::IsNoNeedsOverrideBestFit)
    .Field("holdBestFitSize", &LocalizedTextFont::holdBestFitSize)
    .Field("specialHandleLanguage", &ReadSpecialLanguages);

const Font& LocalizedTextFont::EnglishFont() {
    return Font::Get(HanForms::Unspecified);
}

const Font& LocalizedTextFont::ChineseFont() {
    return Font::Get(HanForms::Simplified);
}

const Font& LocalizedTextFont::JapaneseFont() {
    return Font::Get(HanForms::Japanese);
}

// Both Chinese scripts and Korean share one font, drawn in the mainland's forms.
const Font& LocalizedTextFont::FontFor(const LanguageInfo& language) {
    if (language == LanguageInfo::Chinese_Hans || language == LanguageInfo::Chinese_Hant ||
        language == LanguageInfo::Korean) {
        return ChineseFont();
    }
    return language == LanguageInfo::Japanese ? JapaneseFont() : EnglishFont();
}

void LocalizedTextFont::UpdateFont() {
    const LanguageInfo& language = LocalizationService::Instance().Language();
    // IsDigitText wins over any entry for the language. An entry whose style is Default counts as
    // no entry, and the normal choice follows.
    const GameFontStyle forced = IsDigitText ? GameFontStyle::EnglishFont : ForcedStyle(language);
    if (forced != GameFontStyle::Default) {
        GetText().SetFont(forced == GameFontStyle::EnglishFont ? EnglishFont() : ChineseFont());
        return;
    }
    GetText().SetFont(FontFor(language));
    UpdateSize(language);
}

void LocalizedTextFont::OnCreate() {
    // Both must be read before UpdateFont, which overwrites them in the label. UpdateSize starts
    // from normalSize each time, so repeated runs do not take the Russian reduction off twice.
    normalSize = GetText().FontSize();
    isBestFit = GetText().BestFit();
    UpdateFont();
    LocalizationService::Instance().OnLanguageChanged.Add(this, &LocalizedTextFont::UpdateFont);
}

GameFontStyle LocalizedTextFont::ForcedStyle(const LanguageInfo& language) const {
    // If a language code is listed twice, the first entry counts.
    const auto found = std::ranges::find(specialHandleLanguage, language.Abbreviation,
                                         &LocalizedSpecialLanguageExpect::targetAbbreviation);
    return found != specialHandleLanguage.end() ? found->targetFontStyle : GameFontStyle::Default;
}

void LocalizedTextFont::UpdateSize(const LanguageInfo& language) {
    Text& label = GetText();
    // Read before the setters below and written back in the held branch, so that branch leaves the
    // maximum as it found it.
    const int authoredMax = label.MaxSize();
    // An authored size of 40 becomes 28 in Russian and stays 40 in other languages.
    const int size = normalSize - (language == LanguageInfo::Russian ? RUSSIAN_SIZE_REDUCTION : 0);
    label.SetFontSize(size);
    if (IsNoNeedsOverrideBestFit) {
        label.SetBestFit(isBestFit);
        if (holdBestFitSize) {
            // A held range keeps its top, and Chinese and Japanese do not shrink below it.
            label.SetMaxSize(authoredMax);
            if (IsWrittenInIdeographs(language)) {
                // With the minimum equal to the maximum, best fit has a single size to choose
                // from.
                label.SetMinSize(authoredMax);
            }
            return;
        }
    } else {
        label.SetBestFit(true);
    }
    // For a size of 40, Chinese and Japanese may shrink to 28, while other languages may go down
    // to the label's default minimum.
    label.SetMaxSize(size);
    label.SetMinSize(IsWrittenInIdeographs(language) ? size - IDEOGRAPH_SHRINK_RANGE
                                                     : Text::DEFAULT_MIN_SIZE);
}

} // namespace Tavrelo::Framework
