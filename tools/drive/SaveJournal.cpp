#include "drive/SaveJournal.h"

#include "drive/Arguments.h"
#include "drive/SaveDigest.h"
#include "state/storage/DBTask.h"

#include <fcntl.h>
#include <unistd.h>

namespace Tavrelo::Drive {
namespace {

// A pipe takes a write of up to this many bytes in one piece.
constexpr size_t LONGEST_LINE = 4000;

std::string OneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

} // namespace

SaveJournal::SaveJournal(const Path& file)
    : m_descriptor(open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644)),
      m_logHook([this](Log::Level level, const std::string& text) {
          if (level >= Log::Level::Warning) {
              Append(fmt::format("{} {}", level == Log::Level::Warning ? "warning" : "error", OneLine(text)));
          }
      }) {
    if (m_descriptor < 0) {
        Fail("the journal of saves {} cannot be opened", file.string());
    }
    Game::SaveObserver::Set(this);
}

SaveJournal::~SaveJournal() {
    Game::SaveObserver::Set(nullptr);
    close(m_descriptor);
}

void SaveJournal::Queued(const Game::DBTask&) {
    Append("queued");
}

void SaveJournal::Committing(Database& file, const Game::DBTask& task) {
    const SavedState state = ReadSavedState(file);
    Append(fmt::format("commit {} {} {}", task.dbPath.filename().string(), state.fileVersion, state.digest));
}

void SaveJournal::Ended(const Game::DBTask&, bool isKept) {
    Append(isKept ? "kept" : "dropped");
}

void SaveJournal::Deleting(const Path& file) {
    Append("deleted " + file.filename().string());
}

void SaveJournal::Append(std::string line) {
    if (line.size() >= LONGEST_LINE) {
        line.resize(LONGEST_LINE);
    }
    line += '\n';
    // Nothing is to be done about a journal that cannot be written; the reader will miss the line.
    [[maybe_unused]] const ssize_t written = write(m_descriptor, line.data(), line.size());
}

} // namespace Tavrelo::Drive
