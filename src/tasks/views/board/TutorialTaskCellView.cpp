/*
 * Shows the current task of a beginner line and acts on its two buttons. The view model stored by
 * UpdateCellView tells the claim button which line to claim and the hint button which guide to
 * open.
 */
#include "tasks/views/board/TutorialTaskCellView.h"

#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "state/rules/DisplayAssets.h"
#include "tasks/rules/TutorialTaskController.h"
#include "tasks/views/TutorialGuidePage.h"
#include "tasks/views/board/TutorialTaskPage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TutorialTaskCellView);

void TutorialTaskCellView::OnCreate() {
    WhenClicked(CLAIM_BUTTON, &TutorialTaskCellView::UpdateTask);
    WhenClicked("hint", &TutorialTaskCellView::OpenVideo);
}

void TutorialTaskCellView::UpdateCellView(const TutorialTaskCellViewModel& viewModel) {
    m_viewModel = viewModel;
    const TutorialTask& task = viewModel.task;
    // Only a custom description is given the required count as an argument.
    ShowTask(ToString(task.hint), task.isCustomDesc ? Tr(task.desc, task.require) : Tr(task.desc));
    ShowReward(DisplayAssets::GetCurrencyIconSprite(CurrencyType::Ruby), task.rewards[CurrencyType::Ruby]);
    ShowProgress(viewModel.current, task.require);
}

// The row does not redraw itself; TutorialTaskContentView rebuilds the list when
// TutorialTask_Claim arrives.
void TutorialTaskCellView::UpdateTask() {
    TutorialTaskController::Instance().ClaimReward(m_viewModel.line);
}

void TutorialTaskCellView::OpenVideo() {
    TutorialTaskPage::OnCloseButtonClicked();
    TutorialGuidePage::OpenTutorialGuidePage(m_viewModel.task.hint, &TutorialTaskPage::OpenTutorialTaskPage);
}

} // namespace Tavrelo::Game
