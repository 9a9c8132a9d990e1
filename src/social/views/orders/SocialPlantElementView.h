#pragma once

#include "framework/BaseBehaviour.h"
#include "social/rules/SocialTaskOrderModel.h"

namespace Tavrelo::Game {

// An open wish of the player's own, one that has been filled, and an open one of a friend.
enum class SocialPlantElementViewStyle { ShowQuantity, ShowComplete, ShowDonate };

struct SocialPlantElementViewModel {
    SocialSubOrderPtr subOrder;
    SocialOrderPtr order;
    // The owner of the order.
    std::string socialFriendID;

    bool IsOwn() const;
    SocialPlantElementViewStyle Style() const;
    bool donateEnabled() const { return subOrder->ProgressQuantity >= subOrder->PlantQuantity; }
};

// The card of one plant in a help order: the wish, the offer to donate it, or the player who did.
class SocialPlantElementView : public BaseBehaviour {
public:
    void UpdateContents(const SocialPlantElementViewModel& viewModel);

protected:
    void OnCreate() override;

private:
    void ShowDonor(const SocialTaskMemberDonated& donor);
    void ShowDonateOffer();
    void OnClickDonate();
    void OnClickVisit();
    void OnClickPlant();

    SocialPlantElementViewModel m_ViewModel;
};

} // namespace Tavrelo::Game
