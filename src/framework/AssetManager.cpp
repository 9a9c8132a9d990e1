/*
 * Passes requests for bundles and resources on to the layer that handles them. Loads and unloads
 * by name go through AssetBundleManager and its counts, single assets are taken from a bundle
 * looked up directly, and files and built-in resources bypass the counts altogether.
 */
#include "framework/AssetManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/FrameLoop.h"
#include "framework/AssetBundleManager.h"

namespace Tavrelo::Framework {

namespace {

// Looks a bundle up without touching the reference counts. A missing one is logged and comes back
// empty, and the callers ask that empty handle for their asset.
Bundle PeekAtBundle(const std::string& bundleName) {
    const Bundle bundle = Assets::FindBundle(bundleName);
    if (!bundle) {
        Log::Warning("There is no asset bundle \"{}\"", bundleName);
    }
    return bundle;
}

} // namespace

Bundle AssetManager::LoadAssetBundleFromStreamingAssetsWithName(const std::string& bundleName) {
    return AssetBundleManager::LoadAssetBundle(bundleName);
}

void AssetManager::LoadAssetBundleFromStreamingAssetsWithNameAsync(const std::string& bundleName) {
    AssetBundleManager::LoadAssetBundleAsync(bundleName);
}

void AssetManager::UnloadAssetBundle(const std::string& bundleName) {
    AssetBundleManager::UnloadAssetBundle(bundleName);
}

Bundle AssetManager::LoadAssetBundleFromFile(const Path& path) {
    return Bundle::Open(path);
}

void AssetManager::LoadAssetBundleFromFileAsync(Path path, std::function<void(Bundle)> loaded) {
    // Path and callback are moved into the posted call, so they outlive this one. The file is
    // opened only when that call runs, and the callback also runs for a bundle that could not be
    // opened.
    FrameLoop::Post([path = std::move(path), loaded = std::move(loaded)] { loaded(Bundle::Open(path)); });
}

Sprite AssetManager::LoadSprite(const std::string& bundleName, std::string_view spriteName) {
    return PeekAtBundle(bundleName).LoadSprite(spriteName);
}

Template AssetManager::LoadTemplate(const std::string& bundleName, std::string_view assetName) {
    return PeekAtBundle(bundleName).LoadTemplate(assetName);
}

template <>
Template AssetManager::LoadAssetFromResources<Template>(std::string_view path) {
    return Assets::LoadResourceTemplate(path);
}

template <>
Sprite AssetManager::LoadAssetFromResources<Sprite>(std::string_view path) {
    // Sprites are looked up by their full path, so "ui/star" becomes "Resources/ui/star".
    return Assets::FindSprite(fmt::format("Resources/{}", path));
}

template <>
std::string AssetManager::LoadAssetFromResources<std::string>(std::string_view path) {
    // A file that cannot be read gives the same empty text as an empty file.
    return Files::Read(Assets::ResourcePath(path)).value_or("");
}

Sprite ResourcesExtension::LoadSpriteFromSheet(std::string_view sheetPath, std::string_view spriteName) {
    // A request for "star.png" looks for "star" in the sheet.
    return Assets::LoadResourceSheet(sheetPath).LoadSprite(ReplaceAll(spriteName, ".png", ""));
}

} // namespace Tavrelo::Framework
