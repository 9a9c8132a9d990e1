#include "ui/alerts/AlertPage.h"

#include "engine/core/Statics.h"
#include "framework/Namespaces.h"
#include "framework/UIManager.h"

#include <utility>

namespace Tavrelo::Game {
namespace {

struct AlertClosedSlot {
    Action action;
};

} // namespace

Params AlertPage::MakeParams(std::string title, std::string detail, ButtonStyle buttons) {
    return {{"AlertStyle", AlertTitle::TitleDetail},
            {"ButtonStyle", buttons},
            {"CloseButtonStyle", CloseButtonStyle::Display},
            {"SpecialStyle", SpecialStyle::None},
            {"Title", std::move(title)},
            {"Detail", std::move(detail)}};
}

void AlertPage::Open(Params params, int sortingLayer) {
    UIManager& pages = UIManager::Instance();
    if (pages.HasOpenUI(UIType::AlertCanvas)) {
        return;
    }
    Static<AlertClosedSlot>().action = params.Get<Action>("OnClosed");
    pages.OpenUI(UIType::AlertCanvas, std::move(params), AssetSourceType::AssetBundle, "prefab_alert",
                 "AlertCanvas", sortingLayer);
}

void AlertPage::OnCloseClicked() {
    if (const Action onClosed = std::exchange(Static<AlertClosedSlot>().action, nullptr)) {
        onClosed();
    }
    UIManager::Instance().CloseUI(UIType::AlertCanvas);
}

} // namespace Tavrelo::Game
