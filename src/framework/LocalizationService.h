#pragma once

#include "engine/core/Event.h"
#include "engine/core/Files.h"
#include "framework/LanguageInfo.h"
#include "framework/StringCustomFormat.h"

#include <map>
#include <optional>
#include <span>
#include <unordered_map>

namespace Tavrelo::Localization {

// Marks a text that LocalizationService::Localize fills. An empty Group means all tables.
struct LocalizedAttribute {
    std::string* Member = nullptr;
    std::string Key;
    std::string Group;
    std::string FallbackValue;
};

// The texts of the current language, by key.
class LocalizationService {
public:
    using Table = std::unordered_map<std::string, std::string>;

    // Reads the language chosen earlier; root holds one folder of tables for each language.
    explicit LocalizationService(Path root = Tavrelo::Files::AssetsFolder() / "Resources/Localization");
    static LocalizationService& Instance();

    // Setting reads the tables, tells the subscribers and remembers the choice.
    const LanguageInfo& Language() const { return m_language; }
    void SetLanguage(const LanguageInfo& language);
    bool HasLanguage(const LanguageInfo& language) const;
    // The service's own record of a language of that name, abbreviation included, if it has one.
    std::optional<LanguageInfo> KnownLanguage(const LanguageInfo& language) const;
    void ClearPref();

    // A missing key is logged as a warning and shows as the fallback, or else as itself.
    std::string Get(const std::string& key) const;
    std::string Get(const std::string& key, const std::string& fallback) const;
    std::string GetFromFile(const std::string& groupId, const std::string& key,
                            const std::string& fallback = {}) const;
    bool Has(const std::string& key) const { return Strings.contains(key); }
    const Table& GetFile(const std::string& groupId) const { return StringsByFile.at(groupId); }
    void Localize(std::span<LocalizedAttribute> members) const;

    void LoadTextAssets();
    // The texts of another language, by key, read without making it the current one.
    Table ReadTexts(const LanguageInfo& language) const;
    // Reads every language once and logs how much it holds.
    void TestAllLanguages();

    Event<LocalizationService&> OnLanguageChanged;
    LanguageInfo DefaultLanguage = LanguageInfo::English;
    std::vector<LanguageInfo> Languages{LanguageInfo::All.begin(), LanguageInfo::All.end()};
    Table Strings;
    std::map<std::string, Table> StringsByFile;
    std::vector<std::string> Files;

private:
    LanguageInfo StoredLanguage() const;
    void ReadTables(const LanguageInfo& language);
    void ReadTable(const std::string& name, std::string_view text);

    Path m_root;
    LanguageInfo m_language = LanguageInfo::English;
};

// The everyday form: the text of a key with its placeholders filled, as in Tr("lab.box.count", 3).
template <typename... Args>
std::string Tr(const std::string& key, const Args&... values) {
    std::string text = LocalizationService::Instance().Get(key);
    if constexpr (sizeof...(values) > 0) {
        return StringCustomFormat::CustomFormat(text, values...);
    }
    return text;
}

// The text of a name's key: a plant's, a world's, a villager's or a box's, which breaks across lines only
// between its words.
std::string TrName(const std::string& key);

} // namespace Tavrelo::Localization
