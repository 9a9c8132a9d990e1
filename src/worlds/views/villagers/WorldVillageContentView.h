#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/MessageCenter.h"
#include "framework/Namespaces.h"
#include "ui/lists/ListSource.h"
#include "worlds/views/villagers/WorldVillagerViewCell.h"

#include <vector>

namespace Tavrelo::Game {

struct WorldConfig;

// The strip of villages that chooses whose villagers are shown, and the way to that world's super plants.
class WorldVillageContentView : public BaseBehaviour {
public:
    void OnTutorialClickButtonDish();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void UpdateContents();
    void UpdateButtons();
    void Step(int worlds);
    void OnChangeWorld(const Message& message);
    void ScrollToCurrentWorld();

    ListSource m_list;
    const WorldConfig* m_currentWorld = nullptr;
    std::vector<WorldVillagerViewModel> m_villages;
};

} // namespace Tavrelo::Game
