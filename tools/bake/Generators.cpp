/*
 * Lists the generators, plants before worlds, in a static vector, so the returned span stays
 * valid.
 */
#include "bake/Generators.h"

#include "bake/plants/PlantComposer.h"
#include "bake/worlds/WorldComposer.h"

#include <vector>

namespace Tavrelo::Bake {

std::span<const Generator> AllGenerators() {
    static const std::vector<Generator> GENERATORS = {ComposePlants, ComposeWorlds};
    return GENERATORS;
}

} // namespace Tavrelo::Bake
