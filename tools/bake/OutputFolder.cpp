/*
 * Compares what this run makes with the ledger of the last one. The constructor loads the old
 * ledger, Write and Place enter files through Claim and touch the disk only where needed, and
 * Finish deletes leftovers and saves the new ledger. Finish reads the entries without the lock, so
 * all threads must be done by then.
 */
#include "bake/OutputFolder.h"

namespace Tavrelo::Bake {

namespace {
constexpr const char* LEDGER = ".ledger";
}

OutputFolder::OutputFolder(Path root) : m_root(std::move(root)) {
    if (!std::filesystem::exists(m_root / LEDGER))
        return;
    for (const std::string& line : Lines(ReadFile(m_root / LEDGER))) {
        // A key holds no space, so the first one ends it and the path may contain more.
        const size_t space = line.find(' ');
        m_before[line.substr(space + 1)] = line.substr(0, space);
    }
    // A run that is cut short must not leave a ledger that describes files it has since replaced.
    std::filesystem::remove(m_root / LEDGER);
}

bool OutputFolder::Claim(const Path& path, const std::string& key) {
    {
        std::lock_guard lock(m_mutex);
        m_now[path] = key;
    }
    const auto before = m_before.find(path);
    // Needs writing if it is new, made from something else, or gone from the disk.
    return before == m_before.end() || before->second != key || !std::filesystem::exists(m_root / path);
}

void OutputFolder::Write(const Path& path, std::string_view bytes) {
    if (Claim(path, HashOf(bytes)))
        WriteFile(m_root / path, bytes);
}

void OutputFolder::Place(const Path& path, const std::string& key, const Path& file) {
    if (!Claim(path, key))
        return;
    const Path target = m_root / path;
    std::filesystem::create_directories(target.parent_path());
    // A hard link cannot replace an existing file. Removing the name also leaves a cached file
    // that it was linked to untouched.
    std::filesystem::remove(target);
    std::error_code linkError;
    std::filesystem::create_hard_link(file, target, linkError);
    // Linking fails across file systems, for one, and a copy then does the job.
    if (linkError)
        std::filesystem::copy_file(file, target);
}

void OutputFolder::Finish() {
    for (const auto& [path, key] : m_before) {
        if (m_now.contains(path))
            continue;
        std::error_code notEmpty;
        // After a/b/c.png it tries a/b and then a, stopping at the first folder that still holds
        // something.
        for (Path stale = path; !stale.empty() && !notEmpty; stale = stale.parent_path())
            std::filesystem::remove(m_root / stale, notEmpty);
    }
    std::string ledger;
    for (const auto& [path, key] : m_now)
        ledger += key + " " + path + "\n";
    WriteFile(m_root / LEDGER, ledger);
}

} // namespace Tavrelo::Bake
