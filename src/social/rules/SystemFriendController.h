#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavrelo::Game {

struct FriendDetailModel;
struct SystemFriendModel;
struct WorldModel;

// Plays the built-in friend: asks for plants, helps with the player's order, and makes up a garden to visit.
class SystemFriendController : public Object {
public:
    SystemFriendController();

    // After a login
    void CheckThenStartTimer();
    void StartWaitingTimer();
    void StopWaitingTimer();

    void GenerateNextSocialOrder(SystemFriendModel& model);
    // Both restart the wait until the friend's next donation.
    void DonateUserOrderSuccess(SystemFriendModel& model);
    void ResetSystemFriendDonateState();

    // The garden is different at every visit.
    std::shared_ptr<FriendDetailModel> PrepareVisit();
    static std::vector<std::shared_ptr<WorldModel>> GenerateWorldData();
    static std::vector<std::string> GetRandomCountListBySpecial(const std::vector<std::string>& ids,
                                                                int count);

private:
    void GenerateNpcData();
    void OnTimedEvent();
    void CountOrderWait(SystemFriendModel& model);
    void CountDonateWait(SystemFriendModel& model);
};

} // namespace Tavrelo::Game
