/*
 * Finds baked assets by path and keeps the bundles it opens, so that later requests share their
 * contents. A request is split into bundle and name; FindBundle looks in the AssetStore, then asks
 * the IndexReader if there is one, then opens the folder itself, and the bundle loads the asset.
 * The manifest, the opened bundles and the reader all depend on the folder, so SetStreamingFolder
 * drops them together. The mutex guards only what the reader shares with its thread; the store has
 * no lock.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace Tavrelo {

namespace {

// Opens bundles in the background and hands them over on request. A bundle that was asked for before its
// turn is opened by the asker and skipped here.
class IndexReader {
public:
    explicit IndexReader(std::vector<std::pair<std::string, Path>> bundles)
        : m_thread([this, bundles = std::move(bundles)] { ReadAll(bundles); }) {}

    // The flag is looked at between bundles, so the join waits for at most the one being opened.
    ~IndexReader() {
        m_stopping = true;
        m_thread.join();
    }

    IndexReader(const IndexReader&) = delete;
    IndexReader& operator=(const IndexReader&) = delete;

    // The bundle if it has been read; otherwise it will not be.
    std::optional<Bundle> Take(std::string_view name) {
        const std::scoped_lock lock(m_mutex);
        if (const auto read = m_read.find(name); read != m_read.end()) {
            Bundle bundle = std::move(read->second);
            m_read.erase(read);
            return bundle;
        }
        // Noted even if the thread is just opening this bundle: ReadAll then drops its result, and
        // the asker opens its own.
        m_taken.emplace(name);
        return std::nullopt;
    }

private:
    void ReadAll(const std::vector<std::pair<std::string, Path>>& bundles) {
        Log::SetThreadName("Index reader");
        for (const auto& [name, folder] : bundles) {
            if (m_stopping) {
                return;
            }
            // The lock ends with this if statement, so the slow opening below does not hold up
            // Take.
            if (const std::scoped_lock lock(m_mutex); m_taken.contains(name)) {
                continue;
            }
            Bundle bundle = Bundle::Open(folder);
            const std::scoped_lock lock(m_mutex);
            // Checked again, since Take may have asked for the name while Open ran without the
            // lock.
            if (!m_taken.contains(name)) {
                m_read.emplace(name, std::move(bundle));
            }
        }
    }

    std::mutex m_mutex;
    std::map<std::string, Bundle, std::less<>> m_read;
    std::set<std::string, std::less<>> m_taken;
    std::atomic<bool> m_stopping = false;
    // Last, so that all the above exists before it starts.
    std::thread m_thread;
};

struct AssetStore {
    // Parsed on first use. If that fails an empty Json is kept, so the file is not tried again
    // until SetStreamingFolder.
    const Json& Manifest() {
        if (!manifest) {
            const std::optional<std::string> text =
                Files::Read(Assets::BundleFolder() / platform / "index.json");
            manifest = Json::TryParse(text.value_or("")).value_or(Json());
        }
        return (*manifest)["bundles"];
    }

    Path folder = Files::AssetsFolder();
    std::string platform = "Android";
    std::optional<Json> manifest;
    std::map<std::string, Bundle, std::less<>> bundles;
    std::unique_ptr<IndexReader> reader;
};

// The bundle and the asset's name in it.
std::pair<Bundle, std::string_view> LocateAsset(std::string_view path) {
    // The last slash divides the path: "ui/icons/star" is "star" in the bundle "ui/icons". The
    // name returned is a view into the path, which must outlive it.
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return {};
    }
    return {Assets::FindBundle(path.substr(0, slash)), path.substr(slash + 1)};
}

// A name is added before its own needs are followed, which ends cycles: if A needs B and B needs
// A, starting from A finds B, then A, and stops.
void CollectDependencies(std::string_view bundleName, std::vector<std::string>& found) {
    for (const Json& entry : Static<AssetStore>().Manifest()[bundleName].GetItems()) {
        const std::string name = entry.StringOr();
        if (std::ranges::find(found, name) == found.end()) {
            found.push_back(name);
            CollectDependencies(name, found);
        }
    }
}

} // namespace

const Path& Assets::StreamingFolder() {
    return Static<AssetStore>().folder;
}

void Assets::SetStreamingFolder(Path folder) {
    AssetStore& store = Static<AssetStore>();
    // The reader holds bundles of the old folder and would go on handing them out. Handles already
    // given away keep their contents.
    store.reader.reset();
    store.folder = std::move(folder);
    store.manifest.reset();
    store.bundles.clear();
}

const std::string& Assets::PlatformName() {
    return Static<AssetStore>().platform;
}

Path Assets::BundleFolder() {
    return StreamingFolder() / "AssetBundles" / PlatformName();
}

Bundle Assets::FindBundle(std::string_view name) {
    auto& bundles = Static<AssetStore>().bundles;
    if (const auto known = bundles.find(name); known != bundles.end()) {
        return known->second;
    }
    // Some names are built from what the server sends.
    if (!std::ranges::all_of(Split(name, '/'), &Files::IsSafeName)) {
        return {};
    }
    const bool builtIn = name == "Resources" || name.starts_with("Resources/");
    std::optional<Bundle> readAhead;
    if (const auto& reader = Static<AssetStore>().reader; reader && !builtIn) {
        readAhead = reader->Take(name);
    }
    // "Resources/ui" opens in the streaming folder itself, "shop/main" in AssetBundles/Android
    // under it.
    const Bundle bundle =
        readAhead ? *readAhead : Bundle::Open((builtIn ? StreamingFolder() : BundleFolder()) / name);
    // An empty bundle is kept too, so a missing folder is looked for once.
    bundles.emplace(name, bundle);
    return bundle;
}

void Assets::ReadIndexesAhead() {
    AssetStore& store = Static<AssetStore>();
    if (store.reader) {
        return;
    }
    std::vector<std::pair<std::string, Path>> unread;
    for (const auto& [name, dependencies] : store.Manifest().GetMembers()) {
        // FindBundle would never ask the reader for these: it has the first kind already and
        // refuses unsafe names.
        if (!store.bundles.contains(name) && std::ranges::all_of(Split(name, '/'), &Files::IsSafeName)) {
            unread.emplace_back(name, BundleFolder() / name);
        }
    }
    store.reader = std::make_unique<IndexReader>(std::move(unread));
}

Sprite Assets::FindSprite(std::string_view path) {
    const auto [bundle, name] = LocateAsset(path);
    return bundle.LoadSprite(name);
}

Template Assets::FindTemplate(std::string_view path) {
    const auto [bundle, name] = LocateAsset(path);
    return bundle.LoadTemplate(name);
}

std::shared_ptr<const XmlFile> Assets::FindClipFile(std::string_view path) {
    const auto [bundle, name] = LocateAsset(path);
    return bundle.LoadClipFile(name);
}

std::vector<std::string> Assets::DependenciesOf(std::string_view bundleName) {
    std::vector<std::string> found;
    CollectDependencies(bundleName, found);
    // A cycle puts the bundle itself in the list; in the example above, B alone is left.
    std::erase(found, bundleName);
    return found;
}

Path Assets::ResourcePath(std::string_view path) {
    return StreamingFolder() / "Resources" / path;
}

Template Assets::LoadResourceTemplate(std::string_view path) {
    return FindTemplate(fmt::format("Resources/{}", path));
}

Bundle Assets::LoadResourceSheet(std::string_view path) {
    return FindBundle(fmt::format("Resources/{}", path));
}

void Assets::ReleaseUnused() {
    for (const auto& [name, bundle] : Static<AssetStore>().bundles) {
        bundle.ReleaseUnused();
    }
}

} // namespace Tavrelo
