#pragma once

#include "framework/Namespaces.h"
#include "state/rules/CurrencyPriceModel.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

// What the rows of the task lines and of the daily tasks share (prefab_tutorial/TaskRow).
class TaskRowView : public CollectionViewCell {
public:
    // The spacing of all three lists of the task page.
    static ListSection SectionOf(std::string cellTemplate);

protected:
    static constexpr std::string_view CLAIM_BUTTON = "content/bottom/right/submit_button";

    void ShowTask(std::string_view iconName, std::string_view description);
    void ShowReward(const Sprite& icon, CustomDouble amount);
    // The claim button takes the place of the count once the task is finished.
    void ShowProgress(int current, int total);
};

} // namespace Tavrelo::Game
