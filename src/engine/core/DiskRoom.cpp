/*
 * Judges a disk first by its reported free space, then by writing a small probe file and removing
 * it again.
 */
#include "engine/core/DiskRoom.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace Tavrelo::DiskRoom {

bool IsFull(const std::filesystem::path& folder) {
    constexpr std::uintmax_t LEAST_ROOM_BYTES = 1 << 20;
    constexpr std::size_t PROBE_BYTES = 4096;
    std::error_code failure;
    const std::filesystem::space_info space = std::filesystem::space(folder, failure);
    if (!failure && space.available < LEAST_ROOM_BYTES) {
        return true;
    }
    const std::filesystem::path probe = folder / "room.probe";
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    int cause = file < 0 ? errno : 0;
    if (file >= 0) {
        const std::string bytes(PROBE_BYTES, '\0');
        // fsync forces the bytes out, since a lack of room may show only then and not at write.
        if (write(file, bytes.data(), bytes.size()) < 0 || fsync(file) != 0) {
            cause = errno;
        }
        close(file);
        unlink(probe.c_str());
    }
    // Other failures, such as a missing folder, do not count as full.
    return cause == ENOSPC || cause == EDQUOT;
}

} // namespace Tavrelo::DiskRoom
