#pragma once

#include "engine/core/Params.h"

#include <memory>

namespace Tavrelo::Game {

struct VillagerSlotModel;

// What a villager's price button sells: a trip, its early end, or the villager's services.
namespace VillagerOffers {

// Takes the price of whichever fits the villager's state, through the usual dialogs, then calls back.
void Buy(std::shared_ptr<VillagerSlotModel> slot, Action bought);
// Whether a video, rather than rubies, ends this trip now.
bool IsFinishedByVideo(const VillagerSlotModel& slot);
// Until the villager tutorial is over, this villager's trip is free and takes ten seconds; afterwards it pays
// again.
void ApplyTutorialTerms(VillagerSlotModel& slot);

} // namespace VillagerOffers

} // namespace Tavrelo::Game
