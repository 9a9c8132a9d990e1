/*
 * Shows a toast that sizes itself to its text, rises and destroys itself. Each call instantiates a
 * new page from the template, so toasts share no state and may overlap. Without a screen the text
 * is only recorded.
 */
#include "ui/alerts/TinyTipsPage.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Statics.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "framework/AssetManager.h"
#include "framework/UIManager.h"

namespace Tavrelo::Game {
namespace {

constexpr const char* TIP_PATH = "root/tips";
constexpr float RISEN_Y = 512;
constexpr float RISE_SECONDS = 2;
constexpr float WIDEST_TIP = 880;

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
    Node& tip = Child(TIP_PATH);
    Text& label = Text::LabelOf(tip);
    // Measured before the text changes, while tip and label still have the template's sizes. With
    // margins of 40, a text 900.4 wide is rounded up to 901, held to 880, and gives a tip 920
    // wide.
    const Vec2 margins = tip.Size() - label.GetNode().Size();
    label.SetText(text);
    tip.SetWidth(std::min(std::ceil(label.PreferredWidth()), WIDEST_TIP) + margins.x);
    // The tip grows for a tall text but does not shrink below its present height.
    tip.SetHeight(std::max(label.PreferredHeight() + margins.y, tip.Height()));
    StartRoutine(ScrollTextAndCloseCanvas());
}

Routine TinyTipsPage::ScrollTextAndCloseCanvas() {
    co_await AnchorMoveYTo(Child(TIP_PATH), RISEN_Y, RISE_SECONDS);
    GetNode().Destroy();
}

} // namespace Tavrelo::Game
