#pragma once

#include "engine/core/Params.h"
#include "state/rules/PlantModel.h"

namespace Tavrelo::Game {

// What the buttons of the warehouse page do.
namespace WarehouseActions {

// Plants as many as the current world has room for, in the order given; the others stay stored.
void GrowBack(PlantList plants);
// Pays nothing. Normal plants are gone for good; super plants return to the nursery, emptied. Saves.
void Recycle(PlantList plants);
// Takes the next level's price, with rubies or a video for what is missing, then calls back.
void BuyUpgrade(Action upgraded);

} // namespace WarehouseActions

} // namespace Tavrelo::Game
