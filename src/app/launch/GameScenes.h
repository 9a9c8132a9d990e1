#pragma once

namespace Tavrelo::Game {

// Defines the loading scene, with which every start and soft restart begins, and the main scene.
void DefineGameScenes();

} // namespace Tavrelo::Game
