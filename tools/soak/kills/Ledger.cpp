/*
 * Follows what a journal says of each save and compares it with the files afterwards. A run goes
 * through BeginRun, Hear for each line and CheckFiles; ForgetDamaged belongs between a CheckFiles
 * and the next BeginRun. The entries in m_files outlive the runs: CheckFiles stores the version it
 * found on the disk as the floor, and the first commit to that file in the next run is measured
 * against it. What the journal itself gives away is kept for Fault, while CheckFiles returns its
 * own findings.
 */
#include "Ledger.h"

#include "engine/sql/Database.h"

#include <fmt/format.h>
#include <sstream>

namespace Tavrelo::Soak {
namespace {

// Compared with the start of the logged warnings, so it must match the game's wording; otherwise a
// damaged file that went back counts as a fault.
constexpr std::string_view DAMAGE_WARNING = "The phone's copy of the player is damaged";

bool IsSame(const std::optional<Drive::SavedState>& expected, const Drive::SavedState& found) {
    return expected && expected->digest == found.digest && expected->fileVersion == found.fileVersion;
}

std::string Describe(const std::optional<Drive::SavedState>& state) {
    return state ? fmt::format("version {} ({})", state->fileVersion, state->digest) : "none";
}

} // namespace

Drive::SavedState Ledger::ReadCopy(const Path& file, const Path& scratch) {
    // A journal left from an earlier copy could otherwise be taken for this one's. Everything in
    // scratch is lost.
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    const std::filesystem::path copy = scratch / file.filename();
    std::filesystem::copy_file(file, copy);
    if (const std::filesystem::path journal = file.string() + "-journal"; std::filesystem::exists(journal)) {
        std::filesystem::copy_file(journal, copy.string() + "-journal");
    }
    Database database(copy);
    return Drive::ReadSavedState(database);
}

void Ledger::BeginRun() {
    m_queued = 0;
    m_ended = 0;
    m_commits = 0;
    m_fault.reset();
    m_warnings.clear();
    m_errors.clear();
    // The kept state, the floor and the mark of damage stay, as the next start is judged by them.
    for (auto& [name, file] : m_files) {
        file.committing.reset();
        file.isStartChecked = false;
    }
    // Both names are fixed here because the new run moves m_keptFile and m_lastFile on.
    m_playedFile = m_keptFile.empty() ? std::nullopt : std::optional(m_keptFile);
    m_writtenFile = m_lastFile;
}

void Ledger::Hear(const std::string& line) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    const std::string rest = line.size() > kind.size() ? line.substr(kind.size() + 1) : "";
    if (kind == "queued") {
        ++m_queued;
    } else if (kind == "commit") {
        std::string name;
        std::int64_t version = 0;
        std::string digest;
        words >> name >> version >> digest;
        HearCommit(name, version, digest);
    } else if (kind == "kept" || kind == "dropped") {
        ++m_ended;
        // These lines are read without a name, so they close the last commit. After a dropped save
        // the earlier kept state still stands.
        File& file = m_files[m_lastFile];
        if (kind == "kept" && file.committing) {
            file.kept = file.committing;
            m_keptFile = m_lastFile;
        }
        m_failedSaves += kind == "dropped";
        file.committing.reset();
    } else if (kind == "deleted") {
        m_files[rest].isDeleted = true;
        m_files[rest].hasEnded = true;
        // The player deleted is the one played, and the garden goes with them, though a full disk kept every
        // save of it from their own file and it is still in the file that it was taken up from.
        m_keptFile.clear();
    } else if (kind == "warning") {
        m_warnings.push_back(rest);
    } else if (kind == "error") {
        m_errors.push_back(rest);
    }
}

void Ledger::HearCommit(const std::string& name, std::int64_t version, const std::string& digest) {
    ++m_commits;
    m_lastFile = name;
    File& file = m_files[name];
    file.committing = Drive::SavedState{version, digest};
    file.hasEnded = false;
    if (file.isStartChecked) {
        return;
    }
    file.isStartChecked = true;
    if (file.isDamaged) {
        file.isDamaged = false;
        // With a floor of 40, a first save at 41 is whole, 12 is older, and 1 is older and a new
        // player as well.
        const bool isWhole = version >= file.floor;
        ++(isWhole ? m_wholeAfterDamage : m_olderAfterDamage);
        // A new player's first save is its first version.
        m_newPlayersAfterDamage += !isWhole && version <= 1;
        // Only warnings heard before this commit count.
        const bool isTold = std::ranges::any_of(
            m_warnings, [](const std::string& warning) { return warning.starts_with(DAMAGE_WARNING); });
        if (!isWhole && !isTold && !file.holdsNoPlayer) {
            Fail(fmt::format("after damage {} went back from version {} to {} without a word", name,
                             file.floor, version));
        }
        return;
    }
    ++m_loadsChecked;
    if (version < file.floor) {
        Fail(fmt::format("the start went back: {} held version {}, and the game saved version {}", name,
                         file.floor, version));
    }
    // A garden taken up by another member, at another server, carries on from the file that it was played in,
    // unless that was cut or its player deleted. So does the player that the round wrote to last, whose saves
    // may all have failed while they played that garden: where their file was cut, the game's way with the
    // damage is judged as such, and where they were deleted, so was the garden.
    const auto played = m_playedFile ? m_files.find(*m_playedFile) : m_files.end();
    const auto written = m_files.find(m_writtenFile);
    const bool isWrittenGone =
        !m_writtenFile.empty() &&
        (written == m_files.end() || written->second.isDamaged || written->second.hasEnded);
    // Asked once a run, at its first commit: if the garden was played in one file at version 30
    // and the run begins by saving another at version 5, the start went back; 30 or more passes.
    if (m_commits == 1 && played != m_files.end() && played->first != name && !played->second.isDamaged &&
        !isWrittenGone && !played->second.hasEnded && version < played->second.floor) {
        Fail(fmt::format("the start went back: {} held version {}, and the game went on as {} at version {}",
                         played->first, played->second.floor, name, version));
    }
}

std::optional<std::string> Ledger::CheckFiles(const Path& folder, const Path& scratch) {
    std::erase_if(m_files, [&folder](const auto& entry) {
        return entry.second.isDeleted && !std::filesystem::exists(folder / entry.first);
    });
    for (auto& [name, file] : m_files) {
        const Path path = folder / name;
        // Files announced as deleted and gone were dropped above; one that is still there is
        // checked like the rest.
        file.isDeleted = false;
        if (!std::filesystem::exists(path)) {
            if (file.kept && !file.isDamaged) {
                return fmt::format("{} is gone; it last held {}", name, Describe(file.kept));
            }
            continue;
        }
        Drive::SavedState found;
        try {
            found = ReadCopy(path, scratch);
        } catch (const std::exception& failure) {
            if (file.isDamaged) {
                continue;
            }
            return fmt::format("{} cannot be read: {}", name, failure.what());
        }
        // The run can end after the disk took the save but before the journal said so; such a save
        // counts as kept.
        const bool isCommitted = IsSame(file.committing, found);
        if (isCommitted) {
            m_keptFile = name;
        }
        // Without a kept state, as after a file's first commit was cut off, whatever was read is
        // accepted.
        if (!file.isDamaged && file.kept && !IsSame(file.kept, found) && !isCommitted) {
            return fmt::format("{} holds {}, but the last save kept was {}, and the one being committed {}",
                               name, Describe(found), Describe(file.kept), Describe(file.committing));
        }
        if (name == m_lastFile) {
            // With 7 saves queued, 4 ended and the fifth found on the disk, 2 are lost; if it is
            // not there, 3. The counters are for the whole run, so only the file written last is
            // asked.
            m_oldestLoss = std::max(m_oldestLoss, m_queued - m_ended - (isCommitted ? 1 : 0));
        }
        file.kept = found;
        file.committing.reset();
        file.floor = found.fileVersion;
    }
    return std::nullopt;
}

// The floor stays, as HearCommit needs it to tell whether the game went back; the kept state goes,
// so that CheckFiles does not demand it.
void Ledger::ForgetDamaged(const std::string& name, bool holdsNoPlayer) {
    File& file = m_files[name];
    file.isDamaged = true;
    file.holdsNoPlayer = holdsNoPlayer;
    file.kept.reset();
}

void Ledger::Fail(std::string fault) {
    if (!m_fault) {
        m_fault = std::move(fault);
    }
}

} // namespace Tavrelo::Soak
