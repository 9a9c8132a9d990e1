#pragma once

#include "framework/LocalizationService.h"

#include <map>
#include <string>

namespace Tavrelo::Game {

// What the store's listing calls each product of the catalogue, by product id, in the given texts: the
// catalogue's title where it has one, else the name that the game's own pages give the product.
std::map<std::string, std::string> StoreListing(const Localization::LocalizationService::Table& texts);

} // namespace Tavrelo::Game
