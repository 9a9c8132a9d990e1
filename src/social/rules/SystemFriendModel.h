#pragma once

#include "social/rules/FriendSeedPackModel.h"
#include "social/rules/SystemFriendDefines.h"

namespace Tavrelo::Game {

struct FriendDetailModel;
struct FriendModel;

// The friend that every player has, and that lives only on the phone.
struct SystemFriendModel {
    // The wait until the friend next helps with the player's order.
    double ActiveDonateSeconds = 0;
    DateTime CheckDonatePointTime;
    double WaitingDonateNeedSeconds = 0;
    // A donation is on its way to the server.
    bool IsDonateEnable = false;

    static const FieldTable<SystemFriendModel>& Fields();

    // The friend as the lists show it and as a visit does. Each is made on first use; they share residents.
    const std::shared_ptr<FriendModel>& Data();
    const std::shared_ptr<FriendDetailModel>& FriendWorldDetail();

    double WaitingDonateRemainSeconds() const;
    void RestartDonateWait();

    // No request outlives the game that saved the record, and a damaged one may hold null for a sub-order.
    void AfterRead();

    // Brings an order of an old save to one plant for each sub-order, with energy rewards to match.
    void MirageSocialOrderTask();

    const ResidentList& Residents();

private:
    std::shared_ptr<FriendModel> m_systemNPCData;
    std::shared_ptr<FriendDetailModel> m_friendWorldDetail;
    ResidentList seedPackInfoVersion2;
};

} // namespace Tavrelo::Game
