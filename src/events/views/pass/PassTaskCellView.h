#pragma once

#include "events/rules/PassTaskModel.h"
#include "framework/Namespaces.h"
#include "ui/lists/ListViewCtrl.h"

namespace Tavrelo::Game {

// One task of the season, with its progress or its claim button.
class PassTaskCellView : public ListViewCell {
public:
    void UpdateCellView(const PassTaskModel& task);

private:
    void Claim(const std::string& taskId);
};

} // namespace Tavrelo::Game
