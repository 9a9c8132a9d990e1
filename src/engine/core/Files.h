#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrelo {

using Path = std::filesystem::path;

namespace Files {

bool Exists(const Path& path);
// None when the file is missing or unreadable.
std::optional<std::string> Read(const Path& path);
// Writes beside the file and renames, so that a crash leaves the old content or the new, never half.
// Creates missing folders; only the user can read the file. False on failure.
[[nodiscard]] bool Write(const Path& path, std::string_view content);
// The same for a file of the game's own, in whose place a folder or another kind of entry can hold nothing
// that its readers could use: that is first set aside beside it, under the name with "_backup" added.
[[nodiscard]] bool WriteSettingAside(const Path& path, std::string_view content);
[[nodiscard]] bool Append(const Path& path, std::string_view content);
// The regular files of a folder, sorted by name; empty when it is missing.
std::vector<Path> List(const Path& folder);

// A new empty folder among the system's temporary files, whose name begins so. Throws when none can be made.
Path MakeTemporaryFolder(std::string_view namePrefix);

// A new folder of this process's own in `base`, named "<prefix>-XXXXXX", which only this user may enter. It
// holds a lock for as long as the object lives, and the lock ends with the process however that ends: so
// each new one first removes the folders of its name that this user's killed processes left, and never one
// whose process still runs, another user's, or one without a lock. Removed with the object.
class PrivateFolder {
public:
    // Throws when none can be made.
    PrivateFolder(const Path& base, std::string_view prefix);
    explicit PrivateFolder(std::string_view prefix)
        : PrivateFolder(std::filesystem::temp_directory_path(), prefix) {}
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    ~PrivateFolder();

    const Path& GetPath() const { return m_path; }

private:
    Path m_path;
    int m_lock = -1;
};

// Whether outside text can serve as one file name: not empty, with no separator, control character or "..".
bool IsSafeName(std::string_view name);

// Where the baked assets lie: found from the running program, in a build folder or an installation.
const Path& AssetsFolder();

} // namespace Files
} // namespace Tavrelo
