#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// Takes all touches while the game waits for an answer. It may be given "showCloseButton", "ShowLoading",
// "IsHover", and a "HandlerParent" node, which it then covers in place of the screen, without dimming it.
class WaitingIndicatorPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::WaitingIndicatorCanvas; }
    Navigations GetNavigations() override { return {}; }
    void SetUIParams(const Params& params) override;

protected:
    void OnCreate() override;
    // The page under it wears the boost's border already.
    void OnEnable() override {}
    void OnLateUpdate() override;

private:
    void CoverArea();

    std::optional<Ref<Node>> m_area;
};

} // namespace Tavrelo::Game
