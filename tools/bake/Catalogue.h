#pragma once

#include "bake/Support.h"

#include <array>
#include <map>
#include <optional>
#include <set>

namespace Tavrelo::Bake {

class OutputFolder;

struct SpriteEntry {
    std::string file;
    // The art file that draws it.
    std::string source;
    std::array<double, 2> size{};
    std::array<double, 4> border{};
    std::array<double, 2> pivot{0.5, 0.5};
    std::optional<std::array<int, 4>> rect;
    // Where a contact sheet puts this region, when the regions of a picture are the pieces of one thing.
    std::optional<std::array<double, 2>> shownAt;
};

struct BundleContents {
    // By name, without the ".png".
    std::map<std::string, SpriteEntry> sprites;
    std::set<std::string> templates;
    std::set<std::string> clips;
    std::set<std::string> sounds;
};

// What every bundle holds. A folder of built-in resources counts as a bundle named "Resources/<path>".
struct Catalogue {
    std::map<std::string, BundleContents> bundles;
    std::set<std::string> textKeys;

    // Where a bundle lies in the baked folder.
    static Path FolderOf(const std::string& bundle);
    // Writes each bundle's index, and the manifests.
    void WriteIndexes(OutputFolder& output) const;
};

} // namespace Tavrelo::Bake
