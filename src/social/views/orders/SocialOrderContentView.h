#pragma once

#include "social/views/SocialContentView.h"
#include "social/views/orders/SocialTaskOrderViewModel.h"

namespace Tavrelo::Game {

// The help-orders tab: the player's own order, then those of the friends in the slots. The rules have
// applied a donation or a claim by the time that it is announced, so the tab only flies the reward.
class SocialOrderContentView : public SocialContentView {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void SetupViewModels() override;

private:
    using Rows = std::vector<SocialTaskOrderViewModel>;

    const SocialTaskOrderViewModel* RowAt(int row) const;
    void OnDonateSubOrder(const Message& message);
    void OnDonateOrderSuccessed(const Message& message);
    void OnDonateOrderFailedByElse(const Message& message);
    void OnVisitDonateHome(const Message& message);
    void OnSubmitSociakTask(const Message& message);
    void OnSubmitOrderSuccessed(const Message& message);
    void FlyThenReload(const CurrencyPriceModel& reward);

    // None or one.
    Rows m_ownRows;
    Rows m_friendRows;
    // Of the last donation or claim, in world units.
    Vec2 m_centerLocation{};
    // Whether the last donation asked for its reward to fly.
    bool m_isEnableAnimation = false;
};

} // namespace Tavrelo::Game
