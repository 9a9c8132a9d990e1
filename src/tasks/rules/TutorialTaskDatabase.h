#pragma once

#include "state/rules/CurrencyPriceModel.h"
#include "tasks/rules/TutorialGuideType.h"
#include "tasks/rules/TutorialTaskOrder.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tavrelo::Game {

// One task of a beginner line.
struct TutorialTask {
    // A text key.
    std::string desc;
    // The text has a placeholder for the requirement.
    bool isCustomDesc = false;
    // The counter that the task reads, and the guide that its hint opens.
    TutorialGuideType hint = TutorialGuideType::UnlockPlants;
    int require = 0;
    CurrencyPriceModel rewards = CurrencyPriceModel(0, 1, 0);
};

// The beginner task lines, and how far the current player is with each.
class TutorialTaskDatabase {
public:
    TutorialTaskDatabase();
    static TutorialTaskDatabase& Instance();

    std::optional<TutorialTask> GetTask(TutorialTaskOrder line, int index) const;
    // The first task of the line that the player has not claimed.
    std::optional<TutorialTask> GetCurrentTask(TutorialTaskOrder line) const;

    // Whether that type's counter meets the line's current task; true when the line has none. responseNull
    // is set when the answer means nothing, as no current task reads that counter.
    bool CheckTaskFinished(TutorialTaskOrder line, TutorialGuideType type, bool& responseNull) const;
    bool CheckLineFinished(TutorialTaskOrder line) const;

private:
    std::map<TutorialTaskOrder, std::vector<TutorialTask>> mTaskData;
};

} // namespace Tavrelo::Game
