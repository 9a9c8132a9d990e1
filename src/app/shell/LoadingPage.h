#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// The title screen. It shows how far the LoadingFlow has come.
class LoadingPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::Loading; }
    Navigations GetNavigations() override { return {}; }

protected:
    // A boost that resumes at login must not frame the title screen, so the base's listeners are left out.
    void OnEnable() override { m_debugClickedCount = 0; }
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateUpdate() override;

private:
    Routine PreloadOnceShown();

    int m_debugClickedCount = 0;
};

// The loading page's bar, with a tip under it.
class LoadingProgress : public BaseBehaviour {
public:
    void SetProgressValue(float progress);

protected:
    void OnCreate() override;
};

} // namespace Tavrelo::Game
