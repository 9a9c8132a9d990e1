#include "app/rules/AppContext.h"
#include "app/rules/AppRoutines.h"
#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "framework/BaseUI.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {
namespace {

bool CloseIfOpen(UIType type) {
    const bool isOpen = UIManager::Instance().HasOpenUI(type);
    if (isOpen) {
        UIManager::Instance().CloseUI(type);
    }
    return isOpen;
}

// Rules know no page's class, so a page that has its own way of ending registers the method by name.
bool EndIfOpen(UIType type, std::string_view pageClass, std::string_view method) {
    const Node* root = UIManager::Instance().GetOpenUI(type);
    if (!root) {
        return CloseIfOpen(type);
    }
    Component* page = Registry::FindComponent(*root, pageClass);
    if (!page || !Registry::Invoke(*page, method)) {
        Log::Error("The back key found no method {}.{}", pageClass, method);
    }
    return true;
}

// The page under the waiting page is the one that ends it, so it has to stay until its answer has come.
bool IsWholeScreenWaiting() {
    const Node* page = UIManager::Instance().GetOpenUI(UIType::WaitingIndicatorCanvas);
    const bool isAlertOnTop = UIManager::Instance().HasOpenUI(UIType::AlertCanvas);
    return page && !isAlertOnTop && !page->Require<BaseUI>().uiParams.Get<Node*>("HandlerParent");
}

void DoNavigation() {
    UIManager& pages = UIManager::Instance();
    if (IsWholeScreenWaiting() || pages.DoNavigationPage()) {
        return;
    }
    if (!pages.HasOpenAnyMainPage() && pages.HasOpenUI(UIType::HomeCanvas)) {
        AppLifecycle::OfferToQuit();
    }
}

} // namespace

void AppLifecycle::OfferToQuit() {
    Player().SaveUserModel_DB_All();
    UIManager::Instance().OpenUI(UIType::QuitAlert);
}

void AppLifecycle::OnAndroidBackButtonPressed(std::string_view text) {
    if (text.empty()) {
        AppContext::QuitApp();
        return;
    }
    if (HasPlayer() && EndIfOpen(UIType::StoryCanvas, "StoryPage", "OnStoryButtonClicked")) {
        return;
    }
    // Closing the page under a tutorial would leave it pointing at nothing.
    const bool isInTutorial = UIManager::Instance().HasOpenUI(UIType::TutorialCanvas);
    if (HasPlayer() && Player().GetUserModel().HasTutorialFinished(TutorialPageMode::Main) && !isInTutorial) {
        // The book closes at once from any of its views, whatever lies over it.
        if (EndIfOpen(UIType::BookCanvas, "BookPage", "ForceClosePage") || CloseIfOpen(UIType::QuitAlert) ||
            CloseIfOpen(UIType::HalloweenCanvas)) {
            return;
        }
        RunOnAppAfter(EndOfFrame(), &DoNavigation);
    }
    Send(MessageType::AndroidDeviceBackbuttonPressed);
}

} // namespace Tavrelo::Game
