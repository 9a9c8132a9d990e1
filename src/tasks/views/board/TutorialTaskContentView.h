#pragma once

#include "tasks/views/board/TutorialTaskCellView.h"

namespace Tavrelo::Game {

// The list of the beginner lines that are visible and not finished.
class TutorialTaskContentView : public BaseBehaviour {
public:
    void ForceReloadData();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void SetupViewModels();

    std::vector<TutorialTaskCellViewModel> m_viewModels;
    ListSource m_list;
};

} // namespace Tavrelo::Game
