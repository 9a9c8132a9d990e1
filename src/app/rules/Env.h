#pragma once

// What this build of the game is.
namespace Tavrelo::Game::Env {

inline constexpr const char* VERSION = "2.11.9";
inline constexpr int BUILD_NUMBER = 1105271834;
inline constexpr int CHINA_CHANNEL = 2;

} // namespace Tavrelo::Game::Env
