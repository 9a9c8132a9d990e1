#pragma once

namespace Tavrelo::Bake {

struct Workshop;

// Enters every score in the bundle "audio" and adds the job that plays it into a file.
void BakeSounds(Workshop& workshop);

} // namespace Tavrelo::Bake
