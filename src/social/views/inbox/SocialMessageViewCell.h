#pragma once

#include "social/rules/SocialMessageModel.h"
#include "state/rules/CurrencyPriceModel.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

// One message of the inbox, with the one thing that can be done about it.
class SocialMessageViewCell : public CollectionViewCell {
public:
    void UpdateContents(const SocialMessagePtr& message);

private:
    void OfferAction(const std::string& name, void (SocialMessageViewCell::*action)());

    void OnClickAnnouncementAction();
    void OnClickRewardAction();
    // Flies what has been paid to the bar, and then has the list reloaded.
    void ProcessSubmition(CurrencyType currency, CustomDouble amount);
    void OnClickAddFriendAction();
    void OnClickDeleteButton();

    SocialMessagePtr m_socialModel;
};

} // namespace Tavrelo::Game
