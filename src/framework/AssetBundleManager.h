#pragma once

#include "engine/assets/Bundle.h"

#include <string>
#include <vector>

namespace Tavrelo::Framework {

struct LoadedAssetBundle {
    Bundle m_AssetBundle;
    int m_ReferencedCount = 1;
};

// Counts who uses each bundle. A bundle's dependencies are referenced by its first load and let go by its
// first unload.
class AssetBundleManager {
public:
    // Loads the manifest. The first load of any bundle does so by itself.
    static void Initialize();

    // Empty, and logged, when there is no such bundle.
    static Bundle LoadAssetBundle(const std::string& name, bool isManifest = false);
    static void UnloadAssetBundle(const std::string& name);
    // Null unless the bundle and its recorded dependencies are loaded. It adds no reference.
    static const LoadedAssetBundle* GetLoadedAssetBundle(const std::string& name);
    static std::vector<std::string> GetAllLoadedAssetBundleNames();

    // The load ends in the next frame.
    static void LoadAssetBundleAsync(const std::string& name, bool isManifest = false);
    static bool IsLoadingAssetBundle(const std::string& name);
};

} // namespace Tavrelo::Framework
