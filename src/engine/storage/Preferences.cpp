/*
 * Keeps string values in a map in memory and writes the whole map out as one JSON object on each
 * real change. Numbers are stored as text: their setters go through SetString, and their getters
 * parse what GetString finds.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"

namespace Tavrelo {

Preferences& Preferences::Instance() {
    return Static<Preferences>();
}

void Preferences::Open(std::filesystem::path file) {
    m_file = std::move(file);
    m_isKept = true;
    const Json stored = Json::TryParse(Files::Read(m_file).value_or("")).value_or(Json());
    // A value that was set before the file was opened wins over the stored one, because
    // try_emplace leaves existing keys alone.
    for (const auto& [key, value] : stored.GetMembers()) {
        m_values.try_emplace(key, value.StringOr());
    }
}

bool Preferences::HasKey(std::string_view key) const {
    return m_values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (m_values.erase(std::string(key)) > 0) {
        Save();
    }
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string(fallback) : found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    // Stored text that does not parse as a number gives the fallback too.
    return ParseInt(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return static_cast<float>(ParseDouble(GetString(key)).value_or(fallback));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    // An absent key reads as empty text, so without HasKey a first empty value would never be
    // stored.
    if (!HasKey(key) || GetString(key) != value) {
        m_values[std::string(key)] = value;
        Save();
    }
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, fmt::to_string(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    SetString(key, fmt::to_string(value));
}

void Preferences::Save() const {
    const Json stored = Json::Object({m_values.begin(), m_values.end()});
    // Without a file there is nothing to write, which counts as kept.
    m_isKept = m_file.empty() || Files::WriteSettingAside(m_file, stored.Dump(2) + '\n');
    if (!m_isKept) {
        Log::Error("The preferences could not be written to {}", m_file.string());
    }
}

} // namespace Tavrelo
