#pragma once

#include "engine/core/FieldsFwd.h"
#include "framework/Namespaces.h"

#include <array>
#include <string>

namespace Tavrelo::Localization {

// One language. Name is also the name of its folder of tables.
struct LanguageInfo {
    std::string Name;
    std::string Abbreviation;

    static const LanguageInfo English;
    static const LanguageInfo Chinese_Hans;
    static const LanguageInfo Chinese_Hant;
    static const LanguageInfo French;
    static const LanguageInfo German;
    static const LanguageInfo Italian;
    static const LanguageInfo Portuguese;
    static const LanguageInfo Russian;
    static const LanguageInfo Spanish;
    static const LanguageInfo Japanese;
    static const LanguageInfo Korean;
    static const std::array<LanguageInfo, 11> All;

    static const FieldTable<LanguageInfo>& Fields();

    bool operator==(const LanguageInfo& other) const { return Name == other.Name; }
};

namespace CultureUtil {
// "de" gives "de-DE"; an unknown code gives "en-US".
std::string GetSpecificCultureName(const std::string& neutralName);
} // namespace CultureUtil

} // namespace Tavrelo::Localization
