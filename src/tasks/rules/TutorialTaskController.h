#pragma once

#include "engine/core/Object.h"
#include "framework/Namespaces.h"
#include "tasks/rules/TutorialTaskOrder.h"

namespace Tavrelo::Framework {
class Message;
}

namespace Tavrelo::Game {

// Counts progress for the beginner task lines and moves them on. Progress is kept by kind of action, so what
// one task does not use carries over to the next.
class TutorialTaskController : public Object {
public:
    // The values of a line's display field.
    static constexpr int LINE_HIDDEN = 0;
    static constexpr int LINE_NEW = 1;
    static constexpr int LINE_SEEN = 2;

    static TutorialTaskController& Instance();

    // Progress counts between these two, which the home page calls as it is shown and hidden.
    void InitTutorialTaskController();
    void ReleaseTutorialTaskController();

    // Pays the line's current task if that is finished and sends TutorialTask_Claim, on which the list moves
    // the line on. An unfinished task pays nothing and sends nothing.
    void ClaimReward(TutorialTaskOrder line);
    // Moves past the line's current task if that is finished. It pays nothing.
    void ProgressLineUpdate(TutorialTaskOrder line);

    bool IsLineVisible(TutorialTaskOrder line) const;
    bool AllClear() const;
    // Some visible line has a task to claim.
    bool HasTaskFinishedOnLineTop() const;
    // Marks the lines that have just become visible as new.
    void RefreshNewTaskLine();
    // Marks one visible line as new if it has never been shown; true when it was so marked.
    bool ShowLineIfNew(TutorialTaskOrder line);
    bool HasNewTaskLine() const;
    void MarkNewTaskLinesSeen();
    void SendMessageToUpdateBadge();

private:
    void OnProgressTutorialTask(const Message& message);
    void OnConvertSteps(const Message& message);
    void Count(const Message& message, int amount);
};

} // namespace Tavrelo::Game
