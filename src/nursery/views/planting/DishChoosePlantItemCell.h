/*
 * A list cell that holds one nursery card and turns taps, real ones or the tutorial's, into
 * actions on it.
 */
#pragma once

#include "framework/Namespaces.h"
#include "nursery/rules/TaskPlantsAlertController.h"
#include "tasks/views/TutorialListItem.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

// One kind on the planting tab.
class DishChoosePlantItemCell : public CollectionViewCell, public TutorialListItem {
public:
    void UpdateContents(const NurseryCard& card);

    // Takes the same path as a real tap, so the card must be set first.
    void OnclickForTutorial() { OnCardClicked(); }
    std::string TutorialKey() const override { return m_card ? m_card->PlantConfigId : std::string(); }

protected:
    void OnCreate() override;

private:
    void OnCardClicked();
    void OnClickedUnlocked();
    void OnClickedLocked();
    void OnClickedUnpossessed();
    void OnRemoveButtonClicked();

    // Empty until the first UpdateContents; the click handlers read it without a check.
    NurseryCard m_card;
};

} // namespace Tavrelo::Game
