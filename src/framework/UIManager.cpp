/*
 * Opens and closes pages by kind and answers the back button. A request goes from OpenUI onto
 * stackOpenUIs, from where LoadQueued hands it to Load, which builds the page, and to Present,
 * which enters it in dicOpenUIs and stacks its back actions. CloseUI undoes all this at whichever
 * stage the kind has reached. Without a screen nothing is built, and dicOpenUIs merely notes which
 * kinds count as open.
 */
#include "framework/UIManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Canvas.h"
#include "framework/AssetManager.h"
#include "framework/BasePage.h"
#include "framework/MessageCenter.h"
#include "framework/UIPathDefines.h"

#include <algorithm>

namespace Tavrelo::Framework {

namespace {

// Kept outside UIManager so that the static SetHasScreen needs no instance.
struct ScreenPresence {
    bool hasScreen = false;
};

// The kinds that HasOpenAnyMainPage looks for; HomeCanvas is not among them.
constexpr UIType MAIN_PAGES[] = {
    UIType::DishCanvas, UIType::WarehouseCanvas, UIType::EnergyCanvas, UIType::AchievementCanvas,
    UIType::BookCanvas, UIType::SettingCanvas,   UIType::TaskCanvas,   UIType::WorldCanvas,
    UIType::LabCanvas,  UIType::TutorialCanvas,
};

Template LoadPageTemplate(const UIInfoData& request) {
    if (request.assetSourceType == AssetSourceType::Resources) {
        return AssetManager::LoadAssetFromResources<Template>(request.Path);
    }
    return AssetManager::LoadAssetBundleFromStreamingAssetsWithName(request.assetBundleName)
        .LoadTemplate(request.assetName);
}

} // namespace

void UIManager::OpenUI(UIType type, Params params, AssetSourceType source, std::string bundleName,
                       std::string assetName, int sortingLayer) {
    UIInfoData request{type, source, "", "", "", std::move(params), sortingLayer};
    if (source == AssetSourceType::Resources) {
        request.Path = UIPathDefines::GetPrefabPathByType(type);
    } else {
        request.assetBundleName = std::move(bundleName);
        request.assetName = std::move(assetName);
    }
    if (!HasScreen()) {
        m_openRequests.push_back(std::move(request));
        // Enters the kind with an empty reference. HasOpenUI takes that as open, while GetOpenUI
        // gives null.
        dicOpenUIs.try_emplace(type);
        return;
    }
    if (!HasOpenUI(type)) {
        stackOpenUIs.push_back(std::move(request));
    }
    if (!stackOpenUIs.empty()) {
        Scheduler::Start(this, LoadQueued());
    }
}

void UIManager::OpenUI(UIType type, AssetSourceType source, std::string bundleName, std::string assetName) {
    OpenUI(type, Params(), source, std::move(bundleName), std::move(assetName));
}

void UIManager::OpenUI(UIType type, Params params) {
    const PageLocation location = UIPathDefines::Locate(type);
    const auto source =
        location.bundleName.empty() ? AssetSourceType::Resources : AssetSourceType::AssetBundle;
    OpenUI(type, std::move(params), source, std::string(location.bundleName),
           std::string(location.assetName));
}

Routine UIManager::LoadQueued() {
    while (!stackOpenUIs.empty()) {
        // The newest request goes first. It is taken off the vector before loading, because the
        // page's hooks may queue more, which this loop then picks up. The kind is checked again
        // below, since OpenUI looks only at open pages and may queue one kind twice.
        const UIInfoData request = std::move(stackOpenUIs.back());
        stackOpenUIs.pop_back();
        // A failing page must not keep the pages queued after it from opening.
        if (!HasOpenUI(request.type)) {
            Log::Catching([&] { Load(request); }, "opening " + ToString(request.type));
        }
    }
    co_return;
}

void UIManager::Load(const UIInfoData& request) {
    const Template pageTemplate = LoadPageTemplate(request);
    if (!pageTemplate) {
        return;
    }
    // While Instantiate runs the page's hooks, the page is not yet in dicOpenUIs. A CloseUI from a
    // hook can therefore only reset this mark to None; the exchange below then sees a different
    // kind, and the new page is closed instead of presented.
    m_beingBuilt = request.type;
    const Ref<Node> page = pageTemplate.Instantiate();
    const bool closedMeanwhile = std::exchange(m_beingBuilt, UIType::None) != request.type;
    if (closedMeanwhile) {
        CloseUI(request.type, page.Get(), false);
    } else if (page) {
        Present(request, *page);
    }
}

void UIManager::Present(const UIInfoData& request, Node& page) {
    // Entered before the view gets its parameters, so that a view which closes itself in
    // SetUIParams is found by CloseUI. That is also why the page is tested for destruction further
    // down.
    dicOpenUIs[request.type] = page;
    if (Canvas* canvas = page.GetInChildren<Canvas>()) {
        if (request.sortingLayer >= 0) {
            canvas->SetLayer(static_cast<CanvasLayer>(request.sortingLayer));
        }
        canvas->ShowFromNextFrame();
    }
    if (BaseUI* view = page.Get<BaseUI>()) {
        view->SetUIParams(request.UIParams);
    }
    BasePage* basePage = page.IsDestroyed() ? nullptr : page.Get<BasePage>();
    BasePage::Navigations actions = basePage ? basePage->GetNavigations() : BasePage::Navigations();
    // A page without actions gets no entry, so a press of the back button goes to the page below
    // it.
    if (!actions.empty()) {
        pagesNavigationStack.push_back(
            {basePage->GetUIType(), &page, std::move(actions), basePage->KeepsLastNavigation()});
    }
}

void UIManager::CloseUI(UIType type, bool unloadUnused) {
    if (!HasScreen()) {
        // Only records the call; the closing itself goes on, so the kind stops counting as open.
        m_closeRequests.push_back(type);
    }
    // Withdraws requests that have not been loaded yet. If that was all there was to close, the
    // call ends without a message or a log line.
    const bool wasQueued =
        std::erase_if(stackOpenUIs, [type](const auto& queued) { return queued.type == type; });
    if (HasOpenUI(type)) {
        CloseUI(type, GetOpenUI(type), unloadUnused);
    } else if (m_beingBuilt == type) {
        m_beingBuilt = UIType::None;
    } else if (!wasQueued) {
        Log::Info("dicOpenUIs TryGetValue Failure! _uiType :{}", type);
    }
}

// The kind is forgotten first, so that the page's last hooks cannot close it twice and may open it anew.
void UIManager::CloseUI(UIType type, Node* page, bool unloadUnused) {
    dicOpenUIs.erase(type);
    // Matched by page as well, because an entry carries the kind that the page itself reports,
    // which may differ from the one requested.
    std::erase_if(pagesNavigationStack,
                  [&](const BackActions& entry) { return entry.type == type || entry.page.Get() == page; });
    // The page is null for a kind opened without a screen; the message below still goes out.
    if (page && !page->IsDestroyed()) {
        if (BaseUI* view = page->Get<BaseUI>()) {
            // Caught, so that a view failing in its release is still destroyed.
            Log::Catching([view] { view->Release(); }, "releasing " + page->Name());
        }
        page->Destroy();
    }
    if (unloadUnused) {
        FrameLoop::Post(&Assets::ReleaseUnused);
    }
    Send(MessageType::CloseUI, {}, this);
}

void UIManager::ClearAllUIs() {
    // Walks a copy, because CloseUI erases from the map.
    for (const auto& [type, page] : std::map(dicOpenUIs)) {
        CloseUI(type);
    }
    dicOpenUIs.clear();
    pagesNavigationStack.clear();
    stackOpenUIs.clear();
    // The closings above leave unused assets alone, so that one release serves them all.
    FrameLoop::Post(&Assets::ReleaseUnused);
}

bool UIManager::DoNavigationPage() {
    std::erase_if(pagesNavigationStack, [](const BackActions& entry) { return !entry.page; });
    if (pagesNavigationStack.empty()) {
        return false;
    }
    BackActions& entry = pagesNavigationStack.back();
    const bool isKept = entry.keepsLast && entry.actions.size() == 1;
    // The action leaves the stack before it runs, because it may close its own page and erase the
    // entry. With three actions and keepsLast, presses run the third, the second, and then the
    // first on every further press; without keepsLast, the fourth press goes to the entry below.
    const std::function<void()> action = isKept ? entry.actions.back() : std::move(entry.actions.back());
    if (!isKept) {
        entry.actions.pop_back();
        if (entry.actions.empty()) {
            pagesNavigationStack.pop_back();
        }
    }
    if (action) {
        action();
    }
    return true;
}

// A page that went with its scene no longer counts.
bool UIManager::HasOpenUI(UIType type) const {
    const auto entry = dicOpenUIs.find(type);
    // IsLost tells a page that was destroyed from a reference that never had one, which still
    // counts as open.
    return entry != dicOpenUIs.end() && !entry->second.IsLost();
}

bool UIManager::HasOpenMoreThanOnePage() const {
    return std::ranges::count_if(dicOpenUIs, [](const auto& entry) { return !entry.second.IsLost(); }) > 1;
}

bool UIManager::HasOpenAnyMainPage() const {
    return std::ranges::any_of(MAIN_PAGES, [this](UIType type) { return HasOpenUI(type); });
}

Node* UIManager::GetOpenUI(UIType type) const {
    const auto entry = dicOpenUIs.find(type);
    return entry == dicOpenUIs.end() ? nullptr : entry->second.Get();
}

void UIManager::SetHasScreen(bool hasScreen) {
    Static<ScreenPresence>().hasScreen = hasScreen;
}

bool UIManager::HasScreen() {
    return Static<ScreenPresence>().hasScreen;
}

const UIInfoData* UIManager::LastRequest(UIType type) const {
    const auto found = std::find_if(m_openRequests.rbegin(), m_openRequests.rend(),
                                    [type](const UIInfoData& request) { return request.type == type; });
    return found == m_openRequests.rend() ? nullptr : &*found;
}

void UIManager::ForgetRequests() {
    // Clears the records only; kinds that count as open stay open.
    m_openRequests.clear();
    m_closeRequests.clear();
}

} // namespace Tavrelo::Framework
