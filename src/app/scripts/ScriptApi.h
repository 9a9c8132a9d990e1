#pragma once

struct lua_State;

namespace Tavrelo::Game {

// Gives the scripts the table `game`, and a `require` and a `print` that stay inside the game.
void OpenScriptApi(lua_State* lua);

} // namespace Tavrelo::Game
