#pragma once

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"

#include <string>

namespace Tavrelo::Game {

// The name, the pictures and the dinosaur of the player's current festival.
struct FestivalLook {
    static FestivalLook Current();

    std::string title;
    Sprite scene;
    Sprite chest;
    Sprite openChest;
    std::string skinName;
    Sprite skinPicture;
    Template skinCharacter;
    bool isSkinOwned = false;
};

} // namespace Tavrelo::Game
