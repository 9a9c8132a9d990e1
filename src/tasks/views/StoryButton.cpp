/*
 * Plays the story's panels as a routine that raises one panel's opacity each frame and moves to
 * the next when it is full. Taps and the routine work on the same panel through m_comicStep, which
 * only the routine advances.
 */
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

// Each panel fades in over 50 frames, and the next begins one frame after it is whole.
Routine StoryButton::ComicAnimationProgress() {
    constexpr float ALPHA_EACH_FRAME = 0.02f;
    while (!isFinished()) {
        const float alpha = std::min(FadingPanel().Alpha() + ALPHA_EACH_FRAME, 1.0f);
        FadingPanel().SetAlpha(alpha);
        co_await NextFrame();
        // The equality is exact because std::min returns 1.0f itself at the limit.
        if (alpha == 1.0f) {
            ++m_comicStep;
        }
    }
    SetActiveAt("CloseUIButtonPanel", true);
}

void StoryButton::OnContinueClicked() {
    if (isFinished()) {
        SetActiveAt("CloseUIButtonPanel", true);
    } else {
        // Does not advance the step. The routine finds the panel full on its next pass and moves
        // on, so a tap cannot skip a panel.
        FadingPanel().SetAlpha(1);
    }
}

void StoryButton::OnCloseClicked() {
    StoryPage::OnStoryButtonClicked();
    SetActiveAt("CloseUIButtonPanel", false);
}

CanvasGroup& StoryButton::FadingPanel() const {
    return Child("background").ChildAt(m_comicStep).Require<CanvasGroup>();
}

} // namespace Tavrelo::Game
