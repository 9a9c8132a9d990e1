#pragma once

#include "engine/core/Params.h"

#include <memory>

namespace Tavrelo::Game {

struct TaskOrderModel;

// One handing-in of an order, from the tap to the payment: the warning about a flask that has no slot, the
// video that finishes the order, the offer of more energy, and the showing of the reward. The dialog or video
// that it waits for keeps it alive.
class OrderSubmission : public std::enable_shared_from_this<OrderSubmission> {
public:
    // Shows the reward, and then calls `complete`, which pays the order; at once if there is nowhere to show
    // it.
    using Presenter = std::function<void(bool bringsFlask, Action complete)>;

    OrderSubmission(std::shared_ptr<TaskOrderModel> order, bool isBoost, bool isVideo, Presenter presenter);

    void Begin();

private:
    // The step as a callback, which does nothing for another player.
    Action Later(void (OrderSubmission::*step)());

    bool BringsFlask() const;
    void ShowDiscardFlaskRewardDailog();
    void DiscardFlask();
    void PlayFinishingVideo();
    void OfferMoreEnergy();
    void ShowWatchAdEarnEnergyOrderDialog();
    void RefuseMoreEnergy();
    void PlayEnergyVideo();
    void MultiplyEnergy();
    void Present();
    void Complete();

    std::shared_ptr<TaskOrderModel> m_order;
    bool m_isBoost;
    bool m_isVideo;
    Presenter m_presenter;
    bool m_isFlaskDiscarded = false;
};

} // namespace Tavrelo::Game
