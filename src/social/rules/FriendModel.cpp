/*
 * Ties the members of the two friend records to the names they carry as stored fields. FriendModel
 * holds a FriendData under "friendData", so the two tables describe one nested record.
 */
#include "social/rules/FriendModel.h"

#include "engine/core/FieldTable.h"

namespace Tavrelo::Game {

const FieldTable<FriendData>& FriendData::Fields() {
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the reference. The names are independent of the members: seedPackInfoV2 goes by
    // "m_seedPackInfo_v2".
    static const FieldTable<FriendData> fields{
        {"userLevel", &FriendData::userLevel},
        {"userName", &FriendData::userName},
        {"userProfileImage", &FriendData::userProfileImage},
        {"discoveredPlantsCount", &FriendData::discoveredPlantsCount},
        {"unlockedWorldsCount", &FriendData::unlockedWorldsCount},
        {"variationCollectCount", &FriendData::variationCollectCount},
        {"UnFinishedFriendOrderModels", &FriendData::UnFinishedFriendOrderModels},
        {"lastLoginDate", &FriendData::lastLoginDate},
        {"m_seedPackInfo_v2", &FriendData::seedPackInfoV2},
    };
    return fields;
}

const FieldTable<FriendModel>& FriendModel::Fields() {
    static const FieldTable<FriendModel> fields{
        {"userID", &FriendModel::userID},
        {"rangeIndex", &FriendModel::rangeIndex},
        {"freeResidentCount", &FriendModel::freeResidentCount},
        {"getResidentCount", &FriendModel::getResidentCount},
        {"friendData", &FriendModel::friendData},
        {"maxResidentWorldLevel", &FriendModel::maxResidentWorldLevel},
    };
    return fields;
}

} // namespace Tavrelo::Game
