#pragma once

#include "framework/Namespaces.h"
#include "tasks/views/TutorialListItem.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

struct WorldConfig;

struct WorldIconCellViewModel {
    const WorldConfig* world = nullptr;
    bool IsCurrentSelected = false;
};

// A locked world: its medallion and resident, its padlock, and how near the collection is to opening it.
class WorldIconCell : public CollectionViewCell, public TutorialListItem {
public:
    void UpdateContents(const WorldIconCellViewModel& viewModel);
    // Tells the cell which world is now in the middle of the strip.
    void ShowCentered(const WorldConfig& world);
    void ScaleContents(float scaleFactor);
    void OnIconButtonClicked();

    std::string TutorialKey() const override;

protected:
    void OnCreate() override;

private:
    void UpdateCircleEffect();
    void UpdateUserOwnPlantsCount();
    Routine Greet();
    Routine TryTheLock();
    Routine Enter();

    WorldIconCellViewModel m_viewModel;
};

} // namespace Tavrelo::Game
