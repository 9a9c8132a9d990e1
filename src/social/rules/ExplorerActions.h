#pragma once

#include "social/rules/FriendDetailModel.h"

namespace Tavrelo::Game {

// What the buttons for sending and collecting explorers do.
class ExplorerActions {
public:
    // To the resident of the world on show. Tells why not, or offers to cover missing energy.
    static void SendExplorer(std::shared_ptr<FriendDetailModel> host);

private:
    // Sends at once if the player can pay.
    static void ExploreFriendEvent(std::shared_ptr<FriendDetailModel> host, int worldOrder);
};

} // namespace Tavrelo::Game
