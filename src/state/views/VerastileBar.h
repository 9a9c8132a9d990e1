#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// The player's versatile chips of the three rarities (prefab_common/VerastileBar).
class VerastileBar : public BaseBehaviour {
public:
    void UpdateContents();

protected:
    void OnEnable() override { UpdateContents(); }
};

} // namespace Tavrelo::Game
