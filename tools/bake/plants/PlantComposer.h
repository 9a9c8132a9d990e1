#pragma once

namespace Tavrelo::Bake {

class ArtLibrary;
struct Workshop;

// The generator that turns the recipes under plants/ into three sheets for each kind, and plants_info.db.
void ComposePlants(Workshop& workshop, ArtLibrary& art);

} // namespace Tavrelo::Bake
