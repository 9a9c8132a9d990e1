#pragma once

#include <span>

namespace Tavrelo::Bake {

class ArtLibrary;
struct Workshop;

// Composes art from a table of recipes. It runs once the drawn art is loaded, reads its own sources below
// workshop.sources, adds art files with ArtLibrary::Add, and writes other files through workshop.output.
// Its sprites are then rendered, cached and indexed like those drawn by hand.
using Generator = void (*)(Workshop& workshop, ArtLibrary& art);

std::span<const Generator> AllGenerators();

} // namespace Tavrelo::Bake
