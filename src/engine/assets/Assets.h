#pragma once

#include "engine/assets/Bundle.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrelo {

// Where the baked assets are, and the bundles opened from there.
class Assets {
public:
    // The baked folder that belongs to the program, unless another is set.
    static const std::filesystem::path& StreamingFolder();
    static void SetStreamingFolder(std::filesystem::path folder);
    // The name of the folder of bundles, and of the manifest bundle in it.
    static const std::string& PlatformName();
    static std::filesystem::path BundleFolder();

    // Each bundle is read once. Empty when there is none of that name.
    static Bundle FindBundle(std::string_view name);
    // Reads the indexes of all the manifest's bundles on a thread of their own, so that a page that opens
    // later finds its bundles ready. Until then FindBundle reads what it needs itself, as ever.
    static void ReadIndexesAhead();
    // By "bundle/name"; empty when missing. A bundle name that begins "Resources/" is a built-in folder.
    static Sprite FindSprite(std::string_view path);
    static Template FindTemplate(std::string_view path);
    static std::shared_ptr<const XmlFile> FindClipFile(std::string_view path);

    // All that a bundle needs, directly or not, according to the manifest.
    static std::vector<std::string> DependenciesOf(std::string_view bundleName);

    // Built-in resources, by their path under Resources/. A template's path has no extension.
    static std::filesystem::path ResourcePath(std::string_view path);
    static Template LoadResourceTemplate(std::string_view path);
    static Bundle LoadResourceSheet(std::string_view path);

    // Drops the renderer's copy of every picture that nothing outside its bundle refers to.
    static void ReleaseUnused();
};

} // namespace Tavrelo
