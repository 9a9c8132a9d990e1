#pragma once

#include "engine/core/Params.h"
#include "framework/MonoSingleton.h"
#include "framework/UIType.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Tavrelo::Framework {

// One request to open a page.
struct UIInfoData {
    UIType type = UIType::None;
    AssetSourceType assetSourceType = AssetSourceType::Resources;
    std::string Path;
    std::string assetBundleName;
    std::string assetName;
    Params UIParams;
    // A CanvasLayer; below zero leaves the template's.
    int sortingLayer = -1;
};

// Opens and closes pages, and serves the back button.
class UIManager : public MonoSingleton<UIManager> {
public:
    // Does nothing when the kind is open. The page is loaded inside the call, unless the call comes from a
    // shared routine or from a page that is being loaded.
    void OpenUI(UIType type, Params params, AssetSourceType source, std::string bundleName = {},
                std::string assetName = {}, int sortingLayer = -1);
    void OpenUI(UIType type, AssetSourceType source, std::string bundleName = {}, std::string assetName = {});
    // From the kind's usual place: its bundle if it has one, else the built-in resources.
    void OpenUI(UIType type, Params params = {});

    void CloseUI(UIType type, bool unloadUnused = false);
    void CloseUI(UIType type, Node* page, bool unloadUnused);
    void ClearAllUIs();

    // One press of the back button. False when no page took it.
    bool DoNavigationPage();

    bool HasOpenUI(UIType type) const;
    bool HasOpenMoreThanOnePage() const;
    bool HasOpenAnyMainPage() const;
    // Null when the kind is not open, or there is no screen.
    Node* GetOpenUI(UIType type) const;

    // Until a screen is announced no page is built: kinds count as open and closed as usual, and every call
    // is recorded, oldest first, including those for a kind that was already open.
    static void SetHasScreen(bool hasScreen);
    static bool HasScreen();
    const std::vector<UIInfoData>& OpenRequests() const { return m_openRequests; }
    const std::vector<UIType>& CloseRequests() const { return m_closeRequests; }
    // The newest recorded request for the kind, or null.
    const UIInfoData* LastRequest(UIType type) const;
    void ForgetRequests();

private:
    struct BackActions {
        UIType type;
        Ref<Node> page;
        std::vector<std::function<void()>> actions;
        bool keepsLast = false;
    };

    Routine LoadQueued();
    void Load(const UIInfoData& request);
    void Present(const UIInfoData& request, Node& page);

    std::map<UIType, Ref<Node>> dicOpenUIs;
    std::vector<UIInfoData> stackOpenUIs;
    // The back button serves the last.
    std::vector<BackActions> pagesNavigationStack;
    // The kind whose hooks are running, until somebody closes it.
    UIType m_beingBuilt = UIType::None;

    std::vector<UIInfoData> m_openRequests;
    std::vector<UIType> m_closeRequests;
};

} // namespace Tavrelo::Framework
