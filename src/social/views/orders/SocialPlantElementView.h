#pragma once

#include "framework/BaseBehaviour.h"
#include "social/rules/SocialTaskOrderModel.h"

namespace Tavrelo::Game {

struct SocialPlantElementViewModel {
    SocialSubOrderPtr subOrder;
    SocialOrderPtr order;
    // The owner of the order.
    std::string socialFriendID;
};

// The card of one plant in a help order: the wish, the offer to donate it, or the player who did.
class SocialPlantElementView : public BaseBehaviour {
public:
    void UpdateContents(const SocialPlantElementViewModel& viewModel);

protected:
    void OnCreate() override;

private:
    bool IsOwn() const;
    bool HasEnough() const;
    void ShowDonor(const SocialTaskMemberDonated& donor);
    void ShowDonateOffer();
    void OnClickDonate();
    void OnClickVisit();
    void OnClickPlant();

    SocialPlantElementViewModel m_ViewModel;
};

} // namespace Tavrelo::Game
