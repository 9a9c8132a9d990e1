#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "ui/lists/ListSource.h"

#include <vector>

namespace Tavrelo::Game {

struct PlantConfig;
struct WorldConfig;

// The twenty kinds of one world, over what the lab does for them.
class BookPlantsView : public BaseBehaviour {
public:
    // Starts again from the top.
    void SetWorld(const WorldConfig& world);
    const WorldConfig& World() const { return *m_world; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    ListSource m_list;
    const WorldConfig* m_world = nullptr;
    std::vector<const PlantConfig*> m_kinds;
};

} // namespace Tavrelo::Game
