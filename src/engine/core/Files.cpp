/*
 * Reads, writes and lists files through the standard library and POSIX calls, and makes temporary
 * folders. Write and Append share one writing loop; Write adds a synced side file and a rename,
 * and WriteSettingAside first clears what blocks the name. Failed reads and writes come back as
 * none or false, while the folder makers throw. A PrivateFolder keeps a lock file inside its
 * folder, and the next one made with the same base and prefix tells live folders from abandoned
 * ones by that lock.
 */
#include "engine/core/Files.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tavrelo::Files {
namespace {

bool WriteWithFlags(const Path& path, std::string_view content, int flags) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // The mode counts only when this call creates the file; one that is already there keeps its
    // permissions.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0600);
    if (file < 0) {
        return false;
    }
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        // An interrupted call returns -1 with EINTR, so nothing is cut off below and the same
        // bytes are tried again. If 3 of 10 bytes were written, the next turn writes the other 7.
        if (written < 0 && errno != EINTR) {
            break;
        }
        content.remove_prefix(std::max<ssize_t>(written, 0));
    }
    // close stands first so that the descriptor is released after a failed write too. Content left
    // over means that the loop broke off.
    return close(file) == 0 && content.empty();
}

Path FindAssetsFolder() {
    const Path program = std::filesystem::read_symlink("/proc/self/exe");
    // Programs lie in <prefix>/bin, tests one folder deeper.
    const Path prefix = program.parent_path().parent_path();
    for (const Path& candidate : {prefix / "share/lumfern/assets", prefix / "assets"}) {
        if (Exists(candidate)) {
            return candidate;
        }
    }
    // Reached when neither candidate exists, and the result is not checked. A program at
    // /b/tests/unit/run has the prefix /b/tests and so gets /b/assets.
    return prefix.filename() == "tests" ? prefix.parent_path() / "assets" : prefix / "assets";
}

} // namespace

bool Exists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::optional<std::string> Read(const Path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // Opening a folder as a stream can succeed on Linux, so folders are ruled out separately. An
    // empty file still gives an empty text, not none.
    if (!file || std::filesystem::is_directory(path, ignored)) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool Write(const Path& path, std::string_view content) {
    const Path partial = Path(path).concat(".partial");
    // O_TRUNC drops what a broken-off write left in the side file. O_DSYNC makes each write wait
    // for the disk, so the rename cannot put a name on content that is not stored yet.
    if (WriteWithFlags(partial, content, O_TRUNC | O_DSYNC) && rename(partial.c_str(), path.c_str()) == 0) {
        return true;
    }
    unlink(partial.c_str());
    return false;
}

bool WriteSettingAside(const Path& path, std::string_view content) {
    std::error_code failure;
    // The link itself is looked at, not its target, so a symbolic link is set aside as well.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, failure);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        const Path aside = Path(path).concat("_backup");
        Log::Warning("{} is no file, and is set aside as {}", path.filename().string(),
                     aside.filename().string());
        // An older backup has to go first, since a folder cannot be renamed onto one that is not
        // empty. If a folder could not be moved away, the rename in Write fails and the caller
        // gets false.
        std::filesystem::remove_all(aside, failure);
        std::filesystem::rename(path, aside, failure);
    }
    return Write(path, content);
}

bool Append(const Path& path, std::string_view content) {
    return WriteWithFlags(path, content, O_APPEND);
}

Path MakeTemporaryFolder(std::string_view namePrefix) {
    std::string pattern = std::filesystem::temp_directory_path() / fmt::format("{}-XXXXXX", namePrefix);
    // mkdtemp replaces the six X in place, so afterwards the pattern holds the real path.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error(fmt::format("no temporary folder could be made: {}", std::strerror(errno)));
    }
    return pattern;
}

namespace {

constexpr const char* FOLDER_LOCK = "owner.lock";

// lstat does not follow links, so a link to one of the user's folders is not taken for a folder.
bool IsOwnFolder(const Path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
}

// A folder whose lock nobody holds lost its process. Its lock is held while it goes, so that no other process
// that looks at it at the same moment takes it for a live one's or removes it twice.
void RemoveLeftFolders(const Path& base, std::string_view prefix) {
    const std::string start = fmt::format("{}-", prefix);
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(base, failure)) {
        const std::string name = entry.path().filename().string();
        // mkdtemp fills in six characters, so for the prefix "game" only names of 5 + 6 = 11
        // characters match, and "game-tools-Ab12Cd" is left alone.
        if (!name.starts_with(start) || name.size() != start.size() + 6 || !IsOwnFolder(entry.path())) {
            continue;
        }
        const int lock = open((entry.path() / FOLDER_LOCK).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (lock < 0) {
            continue;
        }
        // LOCK_NB returns at once when a live owner holds the lock. flock belongs to the opened
        // file, so this also spares other folders of the same process.
        if (flock(lock, LOCK_EX | LOCK_NB) == 0) {
            std::error_code ignored;
            std::filesystem::remove_all(entry.path(), ignored);
        }
        close(lock);
    }
}

} // namespace

PrivateFolder::PrivateFolder(const Path& base, std::string_view prefix) {
    RemoveLeftFolders(base, prefix);
    std::string pattern = base / fmt::format("{}-XXXXXX", prefix);
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error(
            fmt::format("no folder could be made in {}: {}", base.string(), std::strerror(errno)));
    }
    m_path = pattern;
    // Locked before it takes its name, so that no lock of the name is ever free while its process lives.
    const Path unnamed = m_path / ".lock-new";
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor, which would hold
    // the lock beyond this process.
    m_lock = open(unnamed.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (m_lock < 0 || flock(m_lock, LOCK_EX) != 0 ||
        rename(unnamed.c_str(), (m_path / FOLDER_LOCK).c_str()) != 0) {
        // The cleanup below can change errno. It is done here because the destructor does not run
        // for an object whose constructor throws.
        const int reason = errno;
        if (m_lock >= 0) {
            close(m_lock);
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
        throw std::runtime_error(
            fmt::format("no lock could be made in {}: {}", m_path.string(), std::strerror(reason)));
    }
}

// The folder goes while the lock is still held; closed first, the lock would let another process
// start removing the same folder.
PrivateFolder::~PrivateFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
    close(m_lock);
}

std::vector<Path> List(const Path& folder) {
    std::vector<Path> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored)) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

bool IsSafeName(std::string_view name) {
    // Taken as unsigned, the bytes of UTF-8 letters are above 0x7F and pass; as signed ones they
    // would be negative and count as control characters.
    const auto isUnsafe = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !name.empty() && name != "." && name.size() <= 200 && name.find("..") == name.npos &&
           std::ranges::none_of(name, isUnsafe);
}

// Searched for on the first call and kept for the rest of the run.
const Path& AssetsFolder() {
    static const Path folder = FindAssetsFolder();
    return folder;
}

} // namespace Tavrelo::Files
