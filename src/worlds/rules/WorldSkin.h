#pragma once

#include <map>
#include <optional>
#include <string>

namespace Tavrelo::Game {

// The picture of one part of a world's background. Without a name the part shows nothing.
struct WorldSkinElementConfig {
    std::optional<std::string> imageName;
};

// One look of a world's background, somewhere between fully dirty and fully clean.
struct WorldSkin {
    // By element key, 0 to 16: the order in which the parts turn clean.
    std::map<int, WorldSkinElementConfig> skinElements;
};

} // namespace Tavrelo::Game
