/*
 * Keeps the reference counts of loaded bundles in one shared ledger, which the static methods of
 * AssetBundleManager read and change. A plain load references the recorded dependencies and then
 * the bundle at once, while an async load marks names as loading and references them from a posted
 * call. Unloading lowers the same counts, and an entry leaves the ledger when its count reaches
 * zero.
 */
#include "framework/AssetBundleManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/FrameLoop.h"
#include "framework/LogUtil.h"

#include <map>
#include <set>

namespace Tavrelo::Framework {

namespace {

struct BundleLedger {
    // Adds one use of a bundle. A new entry starts with a count of 1 from LoadedAssetBundle, so
    // only later calls raise it: two loads give 2, and two unloads remove the entry. A bundle that
    // is not found leaves no entry, so the next call looks for it again.
    Bundle Reference(const std::string& name) {
        if (const auto entry = loaded.find(name); entry != loaded.end()) {
            ++entry->second.m_ReferencedCount;
            return entry->second.m_AssetBundle;
        }
        const Bundle bundle = Assets::FindBundle(name);
        if (bundle) {
            loaded[name].m_AssetBundle = bundle;
        }
        return bundle;
    }

    // A name without an entry is ignored, so the count cannot fall below zero.
    void Dereference(const std::string& name) {
        const auto entry = loaded.find(name);
        if (entry != loaded.end() && --entry->second.m_ReferencedCount == 0) {
            loaded.erase(entry);
        }
    }

    // The dependencies that this load has to reference: none when an earlier load has.
    std::vector<std::string> ClaimDependencies(const std::string& name) {
        // Until the manifest has been found, each call tries again to load it.
        if (!hasManifest) {
            AssetBundleManager::Initialize();
        }
        if (!hasManifest) {
            Log::Error("Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
            return {};
        }
        if (dependencies.contains(name)) {
            return {};
        }
        // The list is recorded even when it is empty. If A needs B and C, its first load gets
        // both, a second gets none, and once an unload has taken the record out the next load gets
        // both again.
        return dependencies[name] = Assets::DependenciesOf(name);
    }

    // True when a load was started.
    bool ReferenceLater(const std::string& name) {
        if (loaded.contains(name)) {
            Reference(name);
            return false;
        }
        if (!loading.insert(name).second) {
            return false;
        }
        // The name is captured by value, since the caller's string may be gone when the posted
        // call runs.
        FrameLoop::Post([name] { Static<BundleLedger>().FinishLoading(name); });
        return true;
    }

    void FinishLoading(const std::string& name) {
        // The mark goes first, whether or not the bundle is found, so a failed load does not count
        // as loading for good and can be requested again.
        loading.erase(name);
        if (Reference(name)) {
            LogUtil::Log(SectionFlags::Verbose, "async load assetbundle success, " + name);
        } else {
            Log::Error("assetbundle {} load error!", name);
        }
    }

    bool hasManifest = false;
    std::map<std::string, LoadedAssetBundle> loaded;
    std::map<std::string, std::vector<std::string>> dependencies;
    std::set<std::string> loading;
};

} // namespace

void AssetBundleManager::Initialize() {
    BundleLedger& ledger = Static<BundleLedger>();
    // The manifest lives in the bundle named after the platform, and hasManifest tells whether
    // that bundle was found.
    ledger.hasManifest = static_cast<bool>(ledger.Reference(Assets::PlatformName()));
}

Bundle AssetBundleManager::LoadAssetBundle(const std::string& name, bool isManifest) {
    BundleLedger& ledger = Static<BundleLedger>();
    if (!isManifest) {
        // These go straight to Reference, so a dependency gets a count but no dependency record of
        // its own. They are referenced ahead of the bundle that relies on them.
        for (const std::string& dependency : ledger.ClaimDependencies(name)) {
            ledger.Reference(dependency);
        }
    }
    const Bundle bundle = ledger.Reference(name);
    if (!bundle) {
        Log::Warning("There is no asset bundle \"{}\"", name);
    }
    return bundle;
}

void AssetBundleManager::UnloadAssetBundle(const std::string& name) {
    BundleLedger& ledger = Static<BundleLedger>();
    ledger.Dereference(name);
    // Taking the record out hands over the list and also lets a later load claim the dependencies
    // anew.
    if (const auto recorded = ledger.dependencies.extract(name)) {
        for (const std::string& dependency : recorded.mapped()) {
            ledger.Dereference(dependency);
        }
    }
}

const LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& name) {
    const BundleLedger& ledger = Static<BundleLedger>();
    if (const auto recorded = ledger.dependencies.find(name); recorded != ledger.dependencies.end()) {
        for (const std::string& dependency : recorded->second) {
            // After an async load the bundle may be in the ledger before its dependencies, and
            // until the last of them arrives it is reported as not loaded.
            if (!ledger.loaded.contains(dependency)) {
                return nullptr;
            }
        }
    }
    const auto entry = ledger.loaded.find(name);
    // The pointer leads into the map itself, so it holds only until the entry is removed by an
    // unload.
    return entry == ledger.loaded.end() ? nullptr : &entry->second;
}

std::vector<std::string> AssetBundleManager::GetAllLoadedAssetBundleNames() {
    std::vector<std::string> names;
    for (const auto& [name, bundle] : Static<BundleLedger>().loaded) {
        names.push_back(name);
    }
    return names;
}

void AssetBundleManager::LoadAssetBundleAsync(const std::string& name, bool isManifest) {
    BundleLedger& ledger = Static<BundleLedger>();
    // Dependencies are claimed only by the call that starts the load.
    if (ledger.ReferenceLater(name) && !isManifest) {
        for (const std::string& dependency : ledger.ClaimDependencies(name)) {
            ledger.ReferenceLater(dependency);
        }
    }
}

bool AssetBundleManager::IsLoadingAssetBundle(const std::string& name) {
    return Static<BundleLedger>().loading.contains(name);
}

} // namespace Tavrelo::Framework
