#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// Stands on a video button in place of its icon while the player holds ad tickets, and counts them
// (prefab_common/AdTicketBadge).
class AdTicketButtonView : public BaseBehaviour {
public:
    // Shows either itself or the icon, or neither on a button that offers no video.
    void ShowInPlaceOf(Node& videoIcon, bool offersVideo = true);
};

} // namespace Tavrelo::Game
