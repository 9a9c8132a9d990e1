#pragma once

#include "tasks/views/board/TutorialTaskCellView.h"

namespace Tavrelo::Framework {
class Message;
}

namespace Tavrelo::Game {

// The list of the beginner lines that are visible and not finished.
class TutorialTaskContentView : public BaseBehaviour {
public:
    void ForceReloadData();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    // A claim has been paid: the line moves on past the task, if it is still finished.
    void UpdateCells(const Message& message);
    void SetupViewModels();

    std::vector<TutorialTaskCellViewModel> m_viewModels;
    ListSource m_list;
};

} // namespace Tavrelo::Game
