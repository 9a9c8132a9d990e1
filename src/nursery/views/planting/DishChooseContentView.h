#pragma once

#include "nursery/rules/TaskPlantsAlertController.h"
#include "nursery/views/DishWorldTab.h"

namespace Tavrelo::Game {

// The planting tab: the player chooses copies of the kinds of a world, and plants them for free.
class DishChooseContentView : public DishWorldTab {
public:
    // Plants what is chosen in the shown world, and drops what is chosen in the others.
    void OnBoostButtonClicked();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnWorldChanged() override { UpdateChoice(); }

private:
    void ForceReloadData();
    void SetupViewModels();
    void OnDishStateChanged();
    void UpdateChoice();
    void UpdatePlantButton();

    // By world id.
    std::map<std::string, std::vector<NurseryCard>> m_cards;
};

} // namespace Tavrelo::Game
