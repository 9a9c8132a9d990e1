#pragma once

// What this build of the game is. The edition that a start plays is chosen on the command line, and defaults
// to the one named here.
namespace Tavrelo::Game::Env {

inline constexpr bool IS_DEV = false;
inline constexpr bool IS_CHINA_SERVER = true;
inline constexpr int CHINA_CHANNEL = 2;
inline constexpr int BUILD_NUMBER = 1105271834;
inline constexpr bool IS_ZEF_VERSION = false;
inline constexpr bool IS_PELLOWIN_VERSION = false;
inline constexpr const char* VERSION = "2.11.9";

} // namespace Tavrelo::Game::Env
