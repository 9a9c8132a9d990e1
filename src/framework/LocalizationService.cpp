/*
 * Holds the texts of the current language in two views: Strings merges the tables by key, and
 * StringsByFile keeps each table apart under its file's stem. SetLanguage drives a change:
 * ReadTables refills both views from the language's folder, then the subscribers are told, then
 * the abbreviation is stored, by which StoredLanguage finds the language at the next construction.
 * The lookups hand out copies, so a text fetched earlier stays in the old language until its owner
 * asks again or runs Localize once more.
 */
#include "framework/LocalizationService.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "engine/text/StyledText.h"
#include "framework/CsvReader.h"

namespace Tavrelo::Localization {
namespace {

constexpr std::string_view LANGUAGE_PREFERENCE = "LocalizationService.Current";

// Turns a raw CSV cell into display text. Trailing carriage returns go first, since one behind the
// closing quote would keep the quotes from being recognised. A backslash followed by the letter n
// becomes a real line break.
std::string CleanText(std::string text) {
    // For a text of nothing but carriage returns the search gives npos, npos + 1 wraps to 0, and
    // the whole text is erased.
    text.erase(text.find_last_not_of('\r') + 1);
    if (text.starts_with('"') && text.ends_with('"')) {
        text = Trim(text, "\"");
    }
    return ReplaceAll(text, "\\n", "\n");
}

} // namespace

LocalizationService::LocalizationService(Path root) : m_root(std::move(root)) {
    // The first load takes the same path as a later change, so the preference is written back here
    // too: an unknown stored code is replaced by the default language's abbreviation.
    SetLanguage(StoredLanguage());
}

LocalizationService& LocalizationService::Instance() {
    return Static<LocalizationService>();
}

void LocalizationService::SetLanguage(const LanguageInfo& language) {
    if (!HasLanguage(language)) {
        Log::Error("Invalid Language {}", language.Name);
    }
    m_language = language;
    // The tables must be filled before the event is raised, or a subscriber that calls Get in its
    // handler would still receive the old language.
    LoadTextAssets();
    OnLanguageChanged.Raise(*this);
    Preferences::Instance().SetString(LANGUAGE_PREFERENCE, m_language.Abbreviation);
}

bool LocalizationService::HasLanguage(const LanguageInfo& language) const {
    // Languages are equal when their names are, so a record with a different abbreviation still
    // matches.
    return std::ranges::find(Languages, language) != Languages.end();
}

std::optional<LanguageInfo> LocalizationService::KnownLanguage(const LanguageInfo& language) const {
    const auto found = std::ranges::find(Languages, language);
    return found == Languages.end() ? std::nullopt : std::optional<LanguageInfo>(*found);
}

void LocalizationService::ClearPref() {
    Preferences::Instance().DeleteKey(LANGUAGE_PREFERENCE);
}

std::string LocalizationService::Get(const std::string& key) const {
    return Get(key, key);
}

std::string LocalizationService::Get(const std::string& key, const std::string& fallback) const {
    if (const auto found = Strings.find(key); found != Strings.end()) {
        return found->second;
    }
    Log::Warning("Localization Key Not Found {0} : {1} ", m_language.Name, key);
    return fallback;
}

std::string LocalizationService::GetFromFile(const std::string& groupId, const std::string& key,
                                             const std::string& fallback) const {
    // GetFile throws for a group that was not loaded, so its presence is checked first.
    if (!StringsByFile.contains(groupId)) {
        Log::Warning("Localization File Not Found : {}", groupId);
        return fallback;
    }
    const Table& table = GetFile(groupId);
    if (!table.contains(key)) {
        Log::Warning("Localization Key Not Found : {}", key);
        return fallback;
    }
    return table.at(key);
}

void LocalizationService::Localize(std::span<LocalizedAttribute> members) const {
    for (LocalizedAttribute& marked : members) {
        // The text first found in the member becomes the fallback and is kept. After a change of
        // language a missing key then shows that text again, not the previous translation.
        if (marked.FallbackValue.empty()) {
            marked.FallbackValue = *marked.Member;
        }
        *marked.Member = marked.Group.empty() ? Get(marked.Key, marked.FallbackValue)
                                              : GetFromFile(marked.Group, marked.Key, marked.FallbackValue);
    }
}

void LocalizationService::LoadTextAssets() {
    ReadTables(m_language);
}

LocalizationService::Table LocalizationService::ReadTexts(const LanguageInfo& language) const {
    Table texts;
    if (!Tavrelo::Files::IsSafeName(language.Name)) {
        return texts;
    }
    for (const Path& file : Tavrelo::Files::List(m_root / language.Name)) {
        for (const CsvReader::Record& record : CsvReader::ReadCSV(Tavrelo::Files::Read(file).value_or(""))) {
            if (record.size() == 2) {
                // The first text of a key wins, as in ReadTable, but here a duplicate is not
                // logged.
                texts.emplace(record[0], CleanText(record[1]));
            }
        }
    }
    return texts;
}

void LocalizationService::TestAllLanguages() {
    for (const LanguageInfo& language : Languages) {
        ReadTables(language);
        Log::Info("Localization Loaded. {0} : {1} files, {2} string", language.Name, Files.size(),
                  Strings.size());
    }
    // The loop has overwritten the live tables while m_language stayed as it was, so the current
    // language is read in again.
    LoadTextAssets();
}

LanguageInfo LocalizationService::StoredLanguage() const {
    const std::string code = Preferences::Instance().GetString(LANGUAGE_PREFERENCE);
    const auto found = std::ranges::find(Languages, code, &LanguageInfo::Abbreviation);
    if (found != Languages.end()) {
        return *found;
    }
    if (!code.empty()) {
        Log::Error("Unknown language saved to prefs : {}", code);
    }
    return DefaultLanguage;
}

void LocalizationService::ReadTables(const LanguageInfo& language) {
    Strings.clear();
    StringsByFile.clear();
    Files.clear();
    // The name may come from a stored record.
    const bool isPlainName = Tavrelo::Files::IsSafeName(language.Name);
    const std::vector<Path> files =
        isPlainName ? Tavrelo::Files::List(m_root / language.Name) : std::vector<Path>();
    if (files.empty()) {
        Log::Error("Localization Files Not Found : {}", language.Name);
    }
    for (const Path& file : files) {
        const std::string name = file.stem();
        const std::optional<std::string> text = Tavrelo::Files::Read(file);
        // Tables are keyed by stem, so of two files that differ only in their extension the first
        // listed is read and the other is logged.
        if (text && !StringsByFile.contains(name)) {
            ReadTable(name, *text);
        } else {
            Log::Error("Failed to read file : {0}/{1}  ", language.Name, name);
        }
    }
}

void LocalizationService::ReadTable(const std::string& name, std::string_view text) {
    Files.push_back(name);
    // The entry is made even if no row fits, so that GetFromFile then reports a missing key and
    // not a missing file.
    Table& table = StringsByFile[name];
    for (const CsvReader::Record& record : CsvReader::ReadCSV(text)) {
        // Notes, blank lines and rows with a bare comma are passed over without a word.
        if (record.size() != 2) {
            continue;
        }
        const std::string value = CleanText(record[1]);
        // If two files hold the same key, each keeps its own text in its own table, while Strings
        // keeps the one read first and one warning is logged. A key repeated within one file fails
        // in both tables and is logged twice.
        for (Table* destination : {&table, &Strings}) {
            if (!destination->emplace(record[0], value).second) {
                Log::Warning("Duplicate string : {} : {}", name, record[0]);
            }
        }
    }
}

std::string TrName(const std::string& key) {
    return WholeName(LocalizationService::Instance().Get(key));
}

} // namespace Tavrelo::Localization
