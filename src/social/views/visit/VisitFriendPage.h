#pragma once

#include "framework/BasePage.h"
#include "social/rules/FriendDetailModel.h"

namespace Tavrelo::Game {

// Covers the time between asking for a visit and the answer.
class WaitingVisitFriendPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::WaitingVisitFriendCanvas; }
    Navigations GetNavigations() override {
        return {[this] { ClosePage(); }};
    }

protected:
    void OnCreate() override;
};

// Another player's worlds, to look at and to send explorers to. It takes "visitFriendDetailModel", and
// "tagMask", the tab of the social page to which it returns.
class VisitFriendPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::VisitFriendCanvas; }
    Navigations GetNavigations() override {
        return {[this] { OnCloseButtonClicked(); }};
    }
    void SetUIParams(const Params& params) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void UpdateComponent();
    void UpdatePlants(const WorldModel& world);
    void UpdateUIElements();
    void ShowProducers();
    void UpdateWorldButtons();
    void SwitchWorld(int step);
    void OnFriendStateClicked();
    void OnCloseButtonClicked();

    std::shared_ptr<FriendDetailModel> m_friendModel;
    int m_enterTagMask = 0;
};

} // namespace Tavrelo::Game
