#pragma once

#include "social/rules/FriendSeedPackModel.h"
#include "social/rules/SocialTaskOrderModel.h"

namespace Tavrelo::Game {

// What a player shows to others.
struct FriendData {
    int userLevel = 0;
    std::string userName;
    // A sprite name of the social sheet, or a web address.
    std::string userProfileImage;
    int discoveredPlantsCount = 0;
    // Not counting the first world.
    int unlockedWorldsCount = 0;
    int variationCollectCount = 0;
    // The open help order; null unless the last answer carried one.
    SocialOrderPtr UnFinishedFriendOrderModels;
    DateTime lastLoginDate;
    ResidentList seedPackInfoV2;

    static const FieldTable<FriendData>& Fields();
};

// A friend, or a recommended player.
struct FriendModel {
    std::string userID;
    // The place in the ranking of the player and the friends, from 1.
    int rangeIndex = 0;
    // Residents who would take an explorer now, and the highest world order among them.
    int freeResidentCount = 0;
    int maxResidentWorldLevel = 0;
    // Explorers who are back from this friend with a seed bag.
    int getResidentCount = 0;
    FriendData friendData;

    static const FieldTable<FriendModel>& Fields();
};

using FriendPtr = std::shared_ptr<FriendModel>;
using FriendList = std::vector<FriendPtr>;

} // namespace Tavrelo::Game
