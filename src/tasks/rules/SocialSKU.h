#pragma once

#include <string>
#include <string_view>

namespace Tavrelo::Game {

// The ids under which the game is registered with the platform's games service. Each is empty on a platform
// that has no such service.
struct SocialSKU {
    // The name is that of a platform achievement, such as "achievement_golden_key_2".
    static std::string IdOf(std::string_view name);
    static std::string leaderboard_player_level() { return IdOf("leaderboard_player_level"); }
};

} // namespace Tavrelo::Game
