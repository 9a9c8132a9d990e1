#pragma once

#include "bake/Support.h"

#include <map>
#include <mutex>

namespace Tavrelo::Bake {

// The baked folder. A ledger of what each file was made from lets a run leave unchanged files alone and
// remove those whose source is gone. Safe to share between threads.
class OutputFolder {
public:
    explicit OutputFolder(Path root);

    void Write(const Path& path, std::string_view bytes);
    // Links or copies a file whose content the key stands for.
    void Place(const Path& path, const std::string& key, const Path& file);
    // Removes what the last run made and this one did not, and saves the ledger.
    void Finish();

private:
    // Enters the file in the ledger, and tells whether it has to be written.
    bool Claim(const Path& path, const std::string& key);

    Path m_root;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_before;
    std::map<std::string, std::string> m_now;
};

} // namespace Tavrelo::Bake
