#pragma once

#include "state/views/BaseCurrencyPage.h"

namespace Tavrelo::Game {

// The hub of the social features: the inbox, the friends and the help orders. "tagIndex" is the first tab.
class SocialPage : public BaseCurrencyPage {
public:
    UIType GetUIType() const override { return UIType::SocialCanvas; }
    void SetUIParams(const Params& params) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void UpdateTabBadge();
    void OnReceivieVisitFriendMessage(const Message& message);
    void OnCloseButtonClicked();
};

} // namespace Tavrelo::Game
