#pragma once

#include "state/rules/PlantModel.h"

namespace Tavrelo::Game {

// Finishes a plant's merge, or else its growth, at once. The confirmation or the video may end after the
// plant has finished by itself; then nothing is spent and nothing happens.
class PlantBoosts {
public:
    // In rubies, for the time that is left now.
    static int PriceOf(const PlantModel& plant);
    static bool IsVideoOffered(const PlantModel& plant);

    static void BoostWithRubies(const PlantPtr& plant);
    static void BoostWithVideo(const PlantPtr& plant);
};

} // namespace Tavrelo::Game
