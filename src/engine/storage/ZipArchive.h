#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrelo {

// The files of a zip archive, read whole so that a bad archive is refused before anything is written.
class ZipArchive {
public:
    struct Entry {
        std::filesystem::path path;
        std::string content;
    };

    // Throws when the archive is damaged or too large, when an entry's path would leave its folder, or when
    // an entry is a link or anything else but a plain file.
    explicit ZipArchive(std::string_view bytes);

    const std::vector<Entry>& Entries() const { return m_entries; }

    // Replaces files of the same name and leaves the others in place: all of them, or, when it throws, none.
    void ExtractTo(const std::filesystem::path& folder) const;

private:
    std::vector<Entry> m_entries;
};

} // namespace Tavrelo
