#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Message.h"
#include "framework/Namespaces.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

struct TaskOrderModel;

// The list of the six order places. It starts the handing-in that a row asks for, and shows its reward.
class TaskOrderContentView : public BaseBehaviour {
public:
    void ForceReloadData();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void SetupViewModels();
    void FillCell(CollectionViewCell& cell, int row);

    // While a video plays the rows are rebuilt but not drawn; these draw them once it has been dismissed.
    void ReloadOrRedrawAfterVideo();
    void OnWaitingOrderEnd(const Message& message);
    void OnUnknownAdWatched();
    void OnStartWatchingVideo() { m_isWatchingVedio = true; }
    void OnFinishedWatchingVideo();
    void OnSubmitOrder(const Message& message);
    // The order is paid when the last piece has landed, even if the page has been closed meanwhile.
    void RunAnimation(const Params& request, bool bringsFlask, Action complete);
    void OnTaskTickAnimationStart(Vec2 position);
    void OnTaskTickAnimationEnd();
    void OnRewardLanded(bool wasVideo);

    std::vector<std::shared_ptr<TaskOrderModel>> m_orders;
    ListSource m_list;
    bool m_isRecalculateRewardVideoState = true;
    bool m_isWatchingVedio = false;
    bool m_hasOrderFinishedWhenWatchingVideo = false;
};

} // namespace Tavrelo::Game
