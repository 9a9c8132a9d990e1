/*
 * Defines the table of languages and the mapping from their abbreviations to names of regional
 * cultures. Fields ties the names "Name" and "Abbreviation" to the members, so changing either
 * string changes the names under which the table offers them.
 */
#include "framework/LanguageInfo.h"

#include "engine/core/FieldTable.h"
#include "engine/core/OrderedMap.h"

namespace Tavrelo::Localization {

const LanguageInfo LanguageInfo::English{"English", "en"};
const LanguageInfo LanguageInfo::Chinese_Hans{"Chinese_Hans", "zh-Hans"};
const LanguageInfo LanguageInfo::Chinese_Hant{"Chinese_Hant", "zh-Hant"};
const LanguageInfo LanguageInfo::French{"French", "fr"};
const LanguageInfo LanguageInfo::German{"German", "de"};
const LanguageInfo LanguageInfo::Italian{"Italian", "it"};
const LanguageInfo LanguageInfo::Portuguese{"Portuguese", "pt"};
const LanguageInfo LanguageInfo::Russian{"Russian", "ru"};
const LanguageInfo LanguageInfo::Spanish{"Spanish", "es"};
const LanguageInfo LanguageInfo::Japanese{"Japanese", "ja"};
const LanguageInfo LanguageInfo::Korean{"Korean", "ko"};
// The array copies the constants above, and statics of one source file are initialised in order of
// definition, so it has to stay below them. A new language needs its own constant, a place here
// and a larger array size.
const std::array<LanguageInfo, 11> LanguageInfo::All{English, Chinese_Hans, Chinese_Hant, French,
                                                     German,  Italian,      Portuguese,   Russian,
                                                     Spanish, Japanese,     Korean};

const FieldTable<LanguageInfo>& LanguageInfo::Fields() {
    static const FieldTable<LanguageInfo> fields{
        {"Name", &LanguageInfo::Name},
        {"Abbreviation", &LanguageInfo::Abbreviation},
    };
    return fields;
}

std::string CultureUtil::GetSpecificCultureName(const std::string& neutralName) {
    static const OrderedMap<std::string, std::string> cultures{
        {"zh-Hans", "zh-CN"}, {"zh-Hant", "zh-HK"}, {"fr", "fr-FR"}, {"de", "de-DE"}, {"it", "it-IT"},
        {"pt", "pt-PT"},      {"ru", "ru-RU"},      {"es", "es-ES"}, {"ja", "ja-JP"}, {"ko", "ko-KR"}};
    // English has no entry and gets its culture from the fallback, as does an unknown name: "en"
    // gives "en-US", while "zh-Hant" gives "zh-HK".
    return cultures.ValueOr(neutralName, "en-US");
}

} // namespace Tavrelo::Localization
