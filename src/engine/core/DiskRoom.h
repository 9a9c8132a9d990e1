#pragma once

#include <filesystem>

namespace Tavrelo::DiskRoom {

// Whether the disk that holds the folder is full: less than 1 MiB is free, or a small file cannot be made or
// written there for want of room or of the user's quota, as on a disk that has room but takes no more files.
bool IsFull(const std::filesystem::path& folder);

} // namespace Tavrelo::DiskRoom
