#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tavrelo::Game {

class CurrencyPriceModel;

// Hooks that mark what an economy tracker would record. This build has none, so they record nothing.
namespace TrackingUtil {

inline void TrackEconomyTransactions(std::string_view /*type*/, const CurrencyPriceModel& /*currency*/,
                                     std::string_view /*context*/,
                                     const std::vector<std::string>& /*changedResources*/ = {}) {}
inline void TrackRating(std::string_view /*panel*/, std::string_view /*type*/) {}

} // namespace TrackingUtil
} // namespace Tavrelo::Game
