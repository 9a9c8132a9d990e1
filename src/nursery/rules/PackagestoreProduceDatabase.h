#pragma once

#include "nursery/rules/PackstroeProduceModel.h"

#include <array>
#include <vector>

namespace Tavrelo::Game {

// The two seed packages that the store sells for each world.
class PackagestoreProduceDatabase {
public:
    static const PackagestoreProduceDatabase& Instance();

    // The small package, then the big one.
    std::array<PackstroeProduceModel, 2> GetLineProductsByWorldOrder(int worldOrder) const;

private:
    PackagestoreProduceDatabase();

    std::vector<PackstroeProduceModel> m_products;
};

} // namespace Tavrelo::Game
