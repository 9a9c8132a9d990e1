#pragma once

#include "engine/core/Math.h"

namespace Tavrelo::Game {

// Hands a picture of the game to the system's share sheet, with the player's invitation.
class ShareGameController {
public:
    // Takes that part of the screen, in pixels, once the frame is drawn. Sends ShareGame_ClickShareButton
    // when the picture is on its way.
    static void ShareScreenshot(Rect area);
};

} // namespace Tavrelo::Game
