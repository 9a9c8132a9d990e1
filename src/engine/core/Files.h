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

// Whether outside text can serve as one file name: not empty, with no separator, control character or "..".
bool IsSafeName(std::string_view name);

// Where the baked assets lie: found from the running program, in a build folder or an installation.
const Path& AssetsFolder();

} // namespace Files
} // namespace Tavrelo
