#pragma once

#include "social/views/orders/SocialTaskOrderViewModel.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

// Stands above the friends' orders.
class SocialFriendHeadViewCell : public CollectionViewCell {};

// A row of the help-orders tab (prefab_social/OrderRow): who asks, for which reward, and up to three plants.
class SocialOrderRow : public CollectionViewCell {
public:
    void UpdateContents(const SocialTaskOrderViewModel& viewModel);

protected:
    virtual void ShowOrder() = 0;
    void ShowOwner(const std::string& name, const std::string& avatar);
    // Only the owner sees the reward of the whole order.
    void ShowRewards(bool hideAmounts);

    SocialTaskOrderViewModel m_viewModel;
};

// An open order, to be donated to or, if it is the player's own, claimed.
class SocialTaskOrderViewCell : public SocialOrderRow {
protected:
    void OnCreate() override;
    void ShowOrder() override;
};

// An order or a slot that counts down to its opening.
class SocialTaskOrderWaitingViewCell : public SocialOrderRow {
protected:
    void OnEnable() override;
    void OnDisable() override;
    void ShowOrder() override;

private:
    void ShowTime();
};

} // namespace Tavrelo::Game
