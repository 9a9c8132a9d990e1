#pragma once

#include <string>

namespace Tavrelo::Game {

struct GetRewardsModel;

// Shows what the player has just been granted: a seed bag's contents, currencies and chips.
class GetRewardsPage {
public:
    // The title is a text key; without one the page has its usual title.
    static void OpenPackageAlert(const GetRewardsModel& model, const std::string& title = {});
};

} // namespace Tavrelo::Game
