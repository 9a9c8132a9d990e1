#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Tavrelo::Device {

// Keeps a data folder to one running game, and carries links from later launches to that game.
class DataFolderLock {
public:
    // Creates the folder if need be. Throws a one-line reason when it cannot be written to.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // False when another game runs on the folder.
    bool IsHeld() const { return m_inbox >= 0; }

    // For a launch that did not get the folder. False when the running game could not be reached.
    bool HandOver(const std::string& link) const;
    // For the holder: the links handed over since the last call.
    std::vector<std::string> TakeLinks();

private:
    // A named pipe, so that a link with a token in it never lies on the disk.
    std::filesystem::path m_inboxPath;
    int m_lock = -1;
    int m_inbox = -1;
};

} // namespace Tavrelo::Device
