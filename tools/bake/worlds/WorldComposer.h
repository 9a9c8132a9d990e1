#pragma once

namespace Tavrelo::Bake {

class ArtLibrary;
struct Workshop;

// Cuts the sprites of every world in worlds/worlds.csv from the drawings in that world's art file, so that
// all worlds share one set of sizes, pivots and compositions.
void ComposeWorlds(Workshop& workshop, ArtLibrary& art);

} // namespace Tavrelo::Bake
