#include "bake/Generators.h"

#include <vector>

namespace Tavrelo::Bake {

std::span<const Generator> AllGenerators() {
    static const std::vector<Generator> GENERATORS = {};
    return GENERATORS;
}

} // namespace Tavrelo::Bake
