#pragma once

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "state/storage/SaveObserver.h"

namespace Tavrelo::Drive {

// Appends a line for each write to the player's file, and for each warning or error, to a file that outlives
// the process however it ends. Each line is a single write, so a kill loses whole lines only:
//     queued
//     commit NAME.db FILE_VERSION DIGEST     the state in the transaction, about to be committed
//     kept | dropped                         how that transaction ended
//     deleted NAME.db                        the file is about to be deleted on purpose
//     warning TEXT | error TEXT
class SaveJournal : public Game::SaveObserver {
public:
    // Hears the game's writes until it ends. Throws when the file cannot be opened.
    explicit SaveJournal(const Path& file);
    ~SaveJournal() override;

    void Queued(const Game::DBTask& task) override;
    void Committing(Database& file, const Game::DBTask& task) override;
    void Ended(const Game::DBTask& task, bool isKept) override;
    void Deleting(const Path& file) override;

private:
    void Append(std::string line);

    int m_descriptor = -1;
    Log::Hook m_logHook;
};

} // namespace Tavrelo::Drive
