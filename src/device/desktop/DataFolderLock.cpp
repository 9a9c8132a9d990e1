#include "device/desktop/DataFolderLock.h"

#include <climits>
#include <cstring>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tavrelo::Device {
namespace {

// The holder opens its inbox a moment after it takes the lock.
constexpr int HAND_OVER_ATTEMPTS = 20;
constexpr std::chrono::milliseconds HAND_OVER_PAUSE{50};

std::runtime_error UnusableFolder(const std::filesystem::path& folder, const std::string& reason) {
    return std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), reason));
}

// Another user who may write to the folder could put links in it, through which the game would write over the
// player's other files or read a key of that user's choosing.
std::string FindStranger(const std::filesystem::path& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) {
        return std::strerror(errno);
    }
    if (status.st_uid != geteuid()) {
        return "it belongs to another user";
    }
    if ((status.st_mode & S_IWOTH) != 0) {
        return "every user may write to it";
    }
    return "";
}

// An entry of the game's own of another kind than it makes holds nothing of use, and would stop every start.
void SetAsideUnless(const std::filesystem::path& path, std::filesystem::file_type kind) {
    std::error_code failure;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, failure);
    if (std::filesystem::exists(status) && status.type() != kind) {
        const std::filesystem::path aside = path.string() + "_backup";
        std::filesystem::remove_all(aside, failure);
        std::filesystem::rename(path, aside, failure);
    }
}

} // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : m_inboxPath(folder / "links") {
    std::error_code error;
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    if (error) {
        throw UnusableFolder(folder, error.message());
    }
    if (const std::string stranger = FindStranger(folder); !stranger.empty()) {
        throw UnusableFolder(folder, stranger);
    }
    SetAsideUnless(folder / "lock", std::filesystem::file_type::regular);
    m_lock = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0) {
        throw UnusableFolder(folder, std::strerror(errno));
    }
    if (flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        return;
    }
    SetAsideUnless(m_inboxPath, std::filesystem::file_type::fifo);
    unlink(m_inboxPath.c_str());
    if (mkfifo(m_inboxPath.c_str(), 0600) == 0) {
        m_inbox = open(m_inboxPath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    }
    if (m_inbox < 0) {
        const std::string reason = std::strerror(errno);
        close(m_lock);
        throw UnusableFolder(folder, reason);
    }
}

DataFolderLock::~DataFolderLock() {
    if (IsHeld()) {
        unlink(m_inboxPath.c_str());
        close(m_inbox);
    }
    close(m_lock);
}

bool DataFolderLock::HandOver(const std::string& link) const {
    const std::string line = link + '\n';
    // Only a write up to this size arrives in one piece.
    if (line.size() > PIPE_BUF) {
        return false;
    }
    for (int attempt = 0; attempt < HAND_OVER_ATTEMPTS; ++attempt) {
        const int inbox = open(m_inboxPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (inbox >= 0) {
            const bool written = write(inbox, line.data(), line.size()) == std::ssize(line);
            close(inbox);
            return written;
        }
        std::this_thread::sleep_for(HAND_OVER_PAUSE);
    }
    return false;
}

std::vector<std::string> DataFolderLock::TakeLinks() {
    std::string received;
    std::array<char, PIPE_BUF> buffer;
    ssize_t count = 0;
    while (IsHeld() && (count = read(m_inbox, buffer.data(), buffer.size())) > 0) {
        received.append(buffer.data(), count);
    }
    std::vector<std::string> links;
    std::istringstream lines(received);
    for (std::string link; std::getline(lines, link);) {
        links.push_back(link);
    }
    return links;
}

} // namespace Tavrelo::Device
