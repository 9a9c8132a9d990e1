#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "ui/lists/ListSource.h"

#include <vector>

namespace Tavrelo::Game {

struct WorldConfig;

// The book's first page: every world, with the player's progress in it.
class BookWorldView : public BaseBehaviour {
protected:
    void OnCreate() override;
    void OnEnable() override { m_list.Reload(); }

private:
    ListSource m_list;
    std::vector<const WorldConfig*> m_worlds;
};

} // namespace Tavrelo::Game
