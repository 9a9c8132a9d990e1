#pragma once

namespace Tavrelo::Bake {

struct Workshop;

// Loads the art, runs the generators, enters every sprite in the catalogue and adds the job that renders it.
void BakeSprites(Workshop& workshop);

} // namespace Tavrelo::Bake
