#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "nursery/rules/TaskPlantsAlertController.h"

namespace Tavrelo::Game {

// One kind that an order asks for, as a nursery card with the order's progress under it.
class TaskDishAlertSlotView : public BaseBehaviour {
public:
    void UpdateComponents(const NurseryCard& card, int held, int needed);
    void OnClickForTutorial() { OnCardClicked(); }

protected:
    void OnCreate() override;

private:
    void OnCardClicked();
    void OnClickedUnlocked();
    void OnClickedLocked();
    void OnClickUnDiscover();
    void OnRemoveButtonClicked();

    NurseryCard m_card;
};

} // namespace Tavrelo::Game
