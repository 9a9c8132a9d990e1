/*
 * Looks up help-order rewards in two constant tables, the owner's by world count and the donor's
 * by the plant's growth time.
 */
#include "social/rules/SocialTaskOrderDatabase.h"

namespace Tavrelo::Game {

namespace {

struct SocialTaskOrderAwardConfig {
    int rubies;
    int purpleGems;
};

// For 1 to 10 worlds.
constexpr std::array<SocialTaskOrderAwardConfig, 10> s_FriendTaskOrderAwardList{
    {{5, 5}, {5, 10}, {6, 10}, {6, 15}, {7, 15}, {7, 15}, {8, 20}, {9, 20}, {10, 20}, {10, 20}}};

// Rows must stay in rising order of time, because the first that fits wins: 2400 seconds takes the
// second row, 2401 the third.
constexpr std::array<FinishFriendsOrderAwardConfig, 5> s_FinishFriendTaskOrderAward{{
    {610, 1.0f, 3, 0.0f, 0, 0.0f, 0},
    {2400, 0.6f, 3, 0.3f, 1, 0.1f, 1},
    {5240, 0.6f, 5, 0.3f, 2, 0.1f, 1},
    {9600, 0.5f, 7, 0.3f, 3, 0.2f, 2},
    {999999, 0.4f, 9, 0.3f, 4, 0.3f, 2},
}};

} // namespace

CurrencyPriceModel SocialTaskOrderDatabase::GetOrderAward(int worldCount) {
    // Counts outside the table earn nothing. Three worlds read index 2 and return {0, 6, 10}.
    if (worldCount < 1 || worldCount > std::ssize(s_FriendTaskOrderAwardList)) {
        return {0, 0, 0};
    }
    const SocialTaskOrderAwardConfig& award = s_FriendTaskOrderAwardList[worldCount - 1];
    return {0, award.rubies, award.purpleGems};
}

const FinishFriendsOrderAwardConfig* SocialTaskOrderDatabase::GetDonorAward(int growthSeconds) {
    for (const FinishFriendsOrderAwardConfig& award : s_FinishFriendTaskOrderAward) {
        if (growthSeconds <= award.PlantSpendTime) {
            return &award;
        }
    }
    return nullptr;
}

} // namespace Tavrelo::Game
