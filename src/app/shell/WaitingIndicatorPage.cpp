#include "app/shell/WaitingIndicatorPage.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"

namespace Tavrelo::Game {
namespace {

// Over an area the page only takes its touches, and leaves it undimmed.
constexpr float AREA_COVER_ALPHA = 0.01f;

} // namespace

LUMFERN_COMPONENT(WaitingIndicatorPage);

void WaitingIndicatorPage::OnCreate() {
    WhenClicked("root/CloseButton", [this] { ClosePage(); });
}

void WaitingIndicatorPage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    SetActiveAt("root/CloseButton", params.Get<bool>("showCloseButton"));
    SetActiveAt("root/loading", params.Get<bool>("ShowLoading", true));
    Child<Button>("root").SetEnabled(params.Get<bool>("IsHover"));
    if (Node* area = params.Get<Node*>("HandlerParent")) {
        m_area = area;
        Child<Graphic>("root").SetAlpha(AREA_COVER_ALPHA);
        RootTransform().SetAnchors(Vec2(0.5f), Vec2(0.5f));
        CoverArea();
    }
}

// The page stays a root of its own, so that it is closed properly when its area goes first.
void WaitingIndicatorPage::OnLateUpdate() {
    if (m_area && *m_area) {
        CoverArea();
    } else if (m_area) {
        ClosePage();
    }
}

void WaitingIndicatorPage::CoverArea() {
    const Rect area = (*m_area)->WorldRect();
    const Vec2 size(area.width, area.height);
    RootTransform().SetActive((*m_area)->ActiveInScene());
    RootTransform().SetSize(size / GetNode().WorldScale());
    RootTransform().SetWorldPosition(Vec2(area.x, area.y) + size / 2.0f);
}

} // namespace Tavrelo::Game
