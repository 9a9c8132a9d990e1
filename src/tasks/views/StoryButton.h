#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo {
class CanvasGroup;
}

namespace Tavrelo::Game {

// The story's four panels, which fade in one after another; a tap hurries them.
class StoryButton : public BaseBehaviour {
public:
    bool isFinished() const { return m_comicStep >= PANEL_COUNT; }
    Routine ComicAnimationProgress();

    void OnContinueClicked();
    void OnCloseClicked();

protected:
    void OnCreate() override;

private:
    static constexpr int PANEL_COUNT = 4;

    CanvasGroup& FadingPanel() const;

    int m_comicStep = 0;
};

} // namespace Tavrelo::Game
