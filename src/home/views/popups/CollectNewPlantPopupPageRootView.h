#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// Hears the end of the discovery popup's dismissal from its clip.
class CollectNewPlantPopupPageRootView : public BaseBehaviour {
public:
    void OnDismissAnimationFinished();
};

} // namespace Tavrelo::Game
