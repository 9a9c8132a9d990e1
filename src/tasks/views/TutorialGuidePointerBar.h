#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// The row of dots under a guide's picture.
class TutorialGuidePointerBar : public BaseBehaviour {
public:
    // Shows that many dots, all unlit.
    void SetTotalPointer(int count);
    // The same, with the one at the index lit.
    void SetSpecialPointer(int count, int index);
};

} // namespace Tavrelo::Game
