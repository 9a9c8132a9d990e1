#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Tavrelo {

// A few named values that outlast the process. Every change is written at once.
class Preferences {
public:
    static Preferences& Instance();

    // Reads the file and writes to it from now on. Until then the values live in memory only.
    void Open(std::filesystem::path file);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    // Whether the file holds every value as it stands: false after a write that failed, until one lands.
    bool IsKept() const { return m_isKept; }

private:
    void Save() const;

    std::filesystem::path m_file;
    mutable bool m_isKept = true;
    std::map<std::string, std::string, std::less<>> m_values;
};

} // namespace Tavrelo
