#include "tasks/views/StoryButton.h"

#include "engine/scene/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "tasks/views/StoryPage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(StoryButton);

void StoryButton::OnCreate() {
    WhenClicked("", &StoryButton::OnContinueClicked);
    WhenClicked("CloseUIButtonPanel/CloseUIButton", &StoryButton::OnCloseClicked);
}

Routine StoryButton::ComicAnimationProgress() {
    constexpr float ALPHA_EACH_FRAME = 0.02f;
    for (; !isFinished(); ++m_comicStep) {
        while (FadingPanel().Alpha() < 1) {
            FadingPanel().SetAlpha(FadingPanel().Alpha() + ALPHA_EACH_FRAME);
            co_await NextFrame();
        }
    }
    SetActiveAt("CloseUIButtonPanel", true);
}

void StoryButton::OnContinueClicked() {
    if (!isFinished()) {
        FadingPanel().SetAlpha(1);
    }
}

void StoryButton::OnCloseClicked() {
    StoryPage::OnStoryButtonClicked();
}

CanvasGroup& StoryButton::FadingPanel() const {
    return Child("background").ChildAt(m_comicStep).Require<CanvasGroup>();
}

} // namespace Tavrelo::Game
