#pragma once

#include "drive/SaveDigest.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tavrelo::Soak {

// What the journals of saves say of each player's file, held against what the file holds after each run.
// Each state on the disk must be the last one kept, or the one that was being committed at the end; and the
// next start must carry on from it, never from an older one.
class Ledger {
public:
    using Path = std::filesystem::path;

    // Before each run. After a file was damaged on purpose, the next start may go back from it.
    void BeginRun();
    void Hear(const std::string& line);
    // After the run: checks every file that the journals name. Gives the first fault, if any.
    std::optional<std::string> CheckFiles(const Path& folder, const Path& scratch);
    // Forgets what the file held, after it was cut; the next run says how the game took it. A file left with
    // no player in it reads as no save at all, which the game may quietly restore from the server.
    void ForgetDamaged(const std::string& file, bool holdsNoPlayer);

    // Reads a copy of the file, so that rolling back a torn transaction is left to the game itself. Throws
    // when it is damaged.
    static Drive::SavedState ReadCopy(const Path& file, const Path& scratch);

    // The first fault that the journal itself showed in this run.
    const std::optional<std::string>& Fault() const { return m_fault; }
    bool HasStarted() const { return m_queued > 0 || m_commits > 0; }
    // The file most recently written.
    const std::string& LastFile() const { return m_lastFile; }
    const std::vector<std::string>& Warnings() const { return m_warnings; }
    const std::vector<std::string>& Errors() const { return m_errors; }

    int LoadsChecked() const { return m_loadsChecked; }
    // The most saves that a run had asked for and then lost.
    int OldestLoss() const { return m_oldestLoss; }
    int FailedSaves() const { return m_failedSaves; }
    // Starts after damage that carried on from the state before it, and that went back.
    int WholeAfterDamage() const { return m_wholeAfterDamage; }
    int OlderAfterDamage() const { return m_olderAfterDamage; }
    // Of those that went back, the ones that began a new player rather than take the server's copy.
    int NewPlayersAfterDamage() const { return m_newPlayersAfterDamage; }

private:
    struct File {
        // What the disk must hold: the last state kept, or else the one that was being committed.
        std::optional<Drive::SavedState> kept;
        std::optional<Drive::SavedState> committing;
        // The version found on the disk after the last run; the next start may not go below it.
        std::int64_t floor = 0;
        bool isDamaged = false;
        bool holdsNoPlayer = false;
        // The game said that it would delete the file, as for a deleted account.
        bool isDeleted = false;
        // The game said so since the last save to it, whether or not it lived to delete it.
        bool hasEnded = false;
        bool isStartChecked = false;
    };

    void HearCommit(const std::string& name, std::int64_t version, const std::string& digest);
    void Fail(std::string fault);

    std::map<std::string, File> m_files;
    std::string m_lastFile;
    // The file that a save was last kept in. A save that failed leaves the garden where it was, so this is
    // the file that the garden goes on from, whichever file was written to last; none once its player is
    // deleted.
    std::string m_keptFile;
    // The file that the garden was last played in before this run, and the file last written to then.
    std::optional<std::string> m_playedFile;
    std::string m_writtenFile;
    std::optional<std::string> m_fault;
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_errors;
    int m_queued = 0;
    int m_ended = 0;
    int m_commits = 0;
    int m_loadsChecked = 0;
    int m_oldestLoss = 0;
    int m_failedSaves = 0;
    int m_wholeAfterDamage = 0;
    int m_olderAfterDamage = 0;
    int m_newPlayersAfterDamage = 0;
};

} // namespace Tavrelo::Soak
