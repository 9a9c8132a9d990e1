#pragma once

#include "bake/Support.h"

namespace Tavrelo::Bake {

// Results that are slow to make, kept under the hash of what they were made from. Any number of runs may
// share the folder at once.
class Cache {
public:
    explicit Cache(Path folder) : m_folder(std::move(folder)) {}
    static Path DefaultFolder();

    bool Has(const std::string& key) const;
    // The file that holds the result, made now if no run has made it before.
    Path Obtain(const std::string& key, const std::function<std::string()>& make) const;

private:
    Path FileOf(const std::string& key) const { return m_folder / key.substr(0, 2) / key; }

    Path m_folder;
};

} // namespace Tavrelo::Bake
