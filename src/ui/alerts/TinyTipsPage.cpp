#include "ui/alerts/TinyTipsPage.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Statics.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/UIManager.h"

namespace Tavrelo::Game {
namespace {

constexpr const char* TIP_PATH = "root/tips";
constexpr float RISEN_Y = 512;
constexpr float RISE_SECONDS = 2;

struct UnshownTips {
    std::vector<std::string> texts;
};

} // namespace

LUMFERN_COMPONENT(TinyTipsPage);

void TinyTipsPage::OpenWithTips(const std::string& text) {
    if (!UIManager::HasScreen()) {
        RecordedTips().push_back(text);
        return;
    }
    AssetManager::LoadTemplate("prefab_alert", "TinytipsCanvas")
        .Instantiate()
        .Require<TinyTipsPage>()
        .ShowTip(text);
}

std::vector<std::string>& TinyTipsPage::RecordedTips() {
    return Static<UnshownTips>().texts;
}

void TinyTipsPage::ShowTip(const std::string& text) {
    SetTextAt(TIP_PATH, text);
    StartRoutine(ScrollTextAndCloseCanvas());
}

Routine TinyTipsPage::ScrollTextAndCloseCanvas() {
    co_await AnchorMoveYTo(Child(TIP_PATH), RISEN_Y, RISE_SECONDS);
    GetNode().Destroy();
}

} // namespace Tavrelo::Game
