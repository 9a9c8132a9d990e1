#pragma once

#include "framework/BaseBehaviour.h"
#include "social/rules/FriendDetailModel.h"
#include "social/rules/SocialSeedPackModel.h"

namespace Tavrelo::Game {

struct WorldConfig;

// The foot of the visit page: the resident of the world on show, who is ready to go, away, or back with a
// bag.
class VisitExplorerPanel : public BaseBehaviour {
public:
    void Show(std::shared_ptr<FriendDetailModel> host);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const WorldConfig& World() const;
    // The player's explorer at this resident, or null.
    ExplorerPtr FindExplorer() const;
    void UpdateUIExploreElement();
    void UpdateVillagerInfoState(const FriendSeedPackModel& resident);
    void OnTimedEvent();
    void OnClickGetSeedBagButton();

    std::shared_ptr<FriendDetailModel> m_host;
};

} // namespace Tavrelo::Game
