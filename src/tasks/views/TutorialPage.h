#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"
#include "tasks/rules/TutorialPageMode.h"
#include "tasks/rules/TutorialProgress.h"

namespace Tavrelo::Game {

class TutorialOverlay;
struct TutorialStepConfig;

// Plays a tutorial on top of the running game, one step at a time. The player's record holds the progress.
class TutorialPage : public BasePage {
public:
    // False when the tutorial is not due. Of several calls in a row, the first that is due wins.
    static bool OpenTutorial(TutorialPageMode mode);
    // Those that a growing collection brings. Each of them is asked, even after one has opened.
    static bool OpenTutorialsOfNewKinds();
    // Run at the start of the home page, before any tutorial opens.
    static void Rollback() { TutorialProgress::Rollback(); }
    static bool& BoostBeforeTutorial() { return TutorialProgress::BoostBeforeTutorial(); }

    UIType GetUIType() const override { return UIType::TutorialCanvas; }
    Navigations GetNavigations() override { return {}; }
    void SetUIParams(const Params& params) override;

    // Completes the running step and starts the next.
    void MoveNext();
    void OnButtonClicked();

protected:
    void OnEnable() override;

private:
    TutorialOverlay& Overlay() const;
    void OnSendDragEnd() { m_isDragEnd = true; }
    void OnContinuation(const Message& message);

    void StartStep();
    Routine UpdateComs();
    // Steps aside while something that the step must not cover stands in front.
    Routine MakeWayFor(bool (*isInFront)());
    Routine UpdateClick();
    Routine UpdateDailogClick();
    Routine UpdateDrag();
    Routine Waiting(const int* openWaits);
    Routine WaitingSynthesis();
    Routine WaitingGrowth();
    Routine WaitingForTips();
    Routine CheckAndClosePages();
    Routine AutoScroll();
    Routine LookFor(std::function<bool()> isThere);
    void GiveUp();

    const TutorialStepConfig* m_step = nullptr;
    RoutineHandle m_stepRoutine;
    // What a tap on the clickable area does; with none, it is ignored.
    Action m_action;
    // Open waits. A growth or a merge that ends early takes its count below zero, and so still counts.
    int m_isWaiting = 0;
    int m_isWaitingSynthesis = 0;
    int m_isFullGrowth = 0;
    bool m_isDragEnd = false;
};

} // namespace Tavrelo::Game
