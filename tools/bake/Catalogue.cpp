/*
 * Turns the catalogue into the JSON indexes in the baked folder: one for each bundle, describing
 * its sprites in full and its other contents by name, and a manifest for each platform that lists
 * the bundles. Built-in resources get an index but stay out of the manifest.
 */
#include "bake/Catalogue.h"

#include "bake/OutputFolder.h"

#include <nlohmann/json.hpp>

namespace Tavrelo::Bake {

namespace {

bool IsBuiltIn(const std::string& bundle) {
    // The slash matters: "Resources/Fonts" is built in, "ResourcesOld" is not.
    return bundle == "Resources" || bundle.starts_with("Resources/");
}

nlohmann::json IndexOf(const BundleContents& contents) {
    nlohmann::json sprites = nlohmann::json::object();
    for (const auto& [name, sprite] : contents.sprites) {
        nlohmann::json& entry = sprites[name + ".png"];
        entry["file"] = sprite.file;
        entry["size"] = sprite.size;
        entry["border"] = sprite.border;
        entry["pivot"] = sprite.pivot;
        if (sprite.rect)
            entry["rect"] = *sprite.rect;
    }
    return {{"sprites", sprites},
            {"templates", contents.templates},
            {"clips", contents.clips},
            {"sounds", contents.sounds}};
}

} // namespace

Path Catalogue::FolderOf(const std::string& bundle) {
    return IsBuiltIn(bundle) ? Path(bundle) : Path("AssetBundles/Android") / bundle;
}

void Catalogue::WriteIndexes(OutputFolder& output) const {
    // Starting from an empty index gives the manifest the same sections as any other index.
    nlohmann::json manifest = IndexOf({});
    manifest["bundles"] = nlohmann::json::object();
    for (const auto& [name, contents] : bundles) {
        output.Write(FolderOf(name) / "index.json", IndexOf(contents).dump());
        // Templates name their pictures with the bundle, so no bundle has to be loaded before another.
        if (!IsBuiltIn(name))
            manifest["bundles"][name] = nlohmann::json::array();
    }
    // The platform is treated as a bundle name, so the first manifest lands in
    // AssetBundles/Android/Android/index.json.
    for (const char* platform : {"Android", "iOS"})
        output.Write(FolderOf(platform) / "index.json", manifest.dump());
}

} // namespace Tavrelo::Bake
