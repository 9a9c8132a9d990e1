#pragma once

#include <deque>
#include <vector>

namespace Tavrelo::Game {

struct PlantConfig;

// The celebration of a super plant won.
class CollectSuperPlantPopupPage {
public:
    // While the page is open, this only lengthens its queue.
    static void OpenPopup(const std::vector<const PlantConfig*>& superPlants);

    // The variation configs that wait to be shown.
    static std::deque<const PlantConfig*>& ViewModels();
};

} // namespace Tavrelo::Game
