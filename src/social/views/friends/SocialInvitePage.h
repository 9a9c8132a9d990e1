#pragma once

#include "framework/BasePage.h"

namespace Tavrelo::Game {

// The ways of finding a friend: passing on the player's own code or link, and entering somebody else's.
class SocialInviteContentView : public BaseBehaviour {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void SetupListener();
    void LeaveOutFacebook();
    void UpdateContent();
    void OnInputShortIDFieldChanged();
    void OnClickAddFriendByShortID();
};

class SocialInvitePage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::SocialInviteCanvas; }
    Navigations GetNavigations() override {
        return {[this] { ClosePage(); }};
    }

protected:
    void OnCreate() override;
};

} // namespace Tavrelo::Game
