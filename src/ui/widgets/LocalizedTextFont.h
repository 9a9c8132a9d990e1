#pragma once

#include "engine/core/Enum.h"
#include "engine/ui/Text.h"
#include "framework/BaseBehaviour.h"
#include "framework/LanguageInfo.h"

namespace Tavrelo::Framework {

LUMFERN_ENUM(GameFontStyle, Default, EnglishFont, ChineseFont);

// Forces a font for one language.
struct LocalizedSpecialLanguageExpect {
    std::string targetAbbreviation;
    GameFontStyle targetFontStyle = GameFontStyle::Default;
};

// Chooses the font, the size and the best-fit range of its node's label for the current language.
class LocalizedTextFont : public BaseBehaviour {
public:
    // The label holds only digits or Latin letters, and is left as it was authored.
    bool IsDigitText = false;
    // Keeps the authored best-fit switch instead of switching it on.
    bool IsNoNeedsOverrideBestFit = false;
    // With that, keeps Chinese and Japanese from shrinking.
    bool holdBestFitSize = false;
    std::vector<LocalizedSpecialLanguageExpect> specialHandleLanguage;

    // They share their Latin and Cyrillic letters, and differ in the forms of the ideographs.
    static const Font& EnglishFont();
    static const Font& ChineseFont();
    static const Font& JapaneseFont();
    static const Font& FontFor(const LanguageInfo& language);

    Text& GetText() const { return Sibling<Text>(); }
    void UpdateFont();
    void UpdateDigitSetting() { UpdateFont(); }
    // Takes effect with the next UpdateFont.
    void UpdateHoldBestFitSize(bool hold) { holdBestFitSize = hold; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override { UpdateFont(); }

private:
    GameFontStyle ForcedStyle(const LanguageInfo& language) const;
    void UpdateSize(const LanguageInfo& language);

    int normalSize = 0;
    bool isBestFit = false;
};

} // namespace Tavrelo::Framework
