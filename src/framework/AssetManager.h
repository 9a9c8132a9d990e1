#pragma once

#include "engine/assets/Bundle.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Tavrelo::Framework {

// The front door to bundles and built-in resources. What is missing comes back as an empty handle.
class AssetManager {
public:
    // Every load adds a reference, and every unload removes one.
    static Bundle LoadAssetBundleFromStreamingAssetsWithName(const std::string& bundleName);
    static void LoadAssetBundleFromStreamingAssetsWithNameAsync(const std::string& bundleName);
    static void UnloadAssetBundle(const std::string& bundleName);

    // These stay outside the counting.
    static Bundle LoadAssetBundleFromFile(const std::filesystem::path& path);
    static void LoadAssetBundleFromFileAsync(std::filesystem::path path, std::function<void(Bundle)> loaded);

    // One asset of a bundle, leaving no reference behind.
    static Sprite LoadSprite(const std::string& bundleName, std::string_view spriteName);
    static Template LoadTemplate(const std::string& bundleName, std::string_view assetName);

    // For Template, Sprite, and std::string, which is a file's text.
    template <typename T>
    static T LoadAssetFromResources(std::string_view path);
};

template <>
Template AssetManager::LoadAssetFromResources<Template>(std::string_view path);
template <>
Sprite AssetManager::LoadAssetFromResources<Sprite>(std::string_view path);
template <>
std::string AssetManager::LoadAssetFromResources<std::string>(std::string_view path);

namespace ResourcesExtension {
// Names are compared without any ".png".
Sprite LoadSpriteFromSheet(std::string_view sheetPath, std::string_view spriteName);
} // namespace ResourcesExtension

} // namespace Tavrelo::Framework
