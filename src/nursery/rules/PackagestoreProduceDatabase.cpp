/*
 * Builds the price list of seed packages once, on first use, and answers lookups by position. The
 * constructor appends two products for each world in rising world order, small before big, and the
 * lookup computes indexes from that layout instead of searching, so the two must change together.
 */
#include "nursery/rules/PackagestoreProduceDatabase.h"

namespace Tavrelo::Game {
namespace {

constexpr int SMALL_PACKAGE_LEVEL = 4;
constexpr int BIG_PACKAGE_LEVEL = 5;

struct PackageRubies {
    int small;
    int big;
};

// By world order minus 1.
constexpr PackageRubies PACKAGE_RUBIES[] = {{100, 130}, {120, 150}, {140, 180}, {140, 180}, {140, 180},
                                            {140, 180}, {140, 180}, {140, 180}, {140, 180}, {140, 180}};

} // namespace

const PackagestoreProduceDatabase& PackagestoreProduceDatabase::Instance() {
    static const PackagestoreProduceDatabase s_instance;
    return s_instance;
}

PackagestoreProduceDatabase::PackagestoreProduceDatabase() {
    for (int order = 1; order <= std::ssize(PACKAGE_RUBIES); ++order) {
        const PackageRubies& rubies = PACKAGE_RUBIES[order - 1];
        m_products.push_back({SMALL_PACKAGE_LEVEL, order, false, CurrencyPriceModel(0, rubies.small, 0)});
        m_products.push_back({BIG_PACKAGE_LEVEL, order, true, CurrencyPriceModel(0, rubies.big, 0)});
    }
}

std::array<PackstroeProduceModel, 2>
PackagestoreProduceDatabase::GetLineProductsByWorldOrder(int worldOrder) const {
    // World 3 has its pair at indexes 4 and 5. An order of 0 or 11 points outside the twenty
    // products, and at() throws.
    return {m_products.at(2 * worldOrder - 2), m_products.at(2 * worldOrder - 1)};
}

} // namespace Tavrelo::Game
