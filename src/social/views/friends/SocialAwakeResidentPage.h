#pragma once

#include "framework/BasePage.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

// One of the player's residents: not found yet, awake or asleep, and how often it was visited.
class SocialUserResidentStateViewCell : public CollectionViewCell {
public:
    void UpdateContent(int worldOrder);
};

// The residents of all worlds.
class SocialUserResidentContentView : public BaseBehaviour {
public:
    // The order of each world, once, as the worlds' table lists them.
    void SetupViewModels();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    std::vector<int> m_worldOrders;
    ListSource m_list;
};

// Wakes the player's residents, who pay for the visits that they have had.
class SocialAwakeResidentPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::SocialAwakeResidentCanvas; }
    Navigations GetNavigations() override {
        return {[this] { OnCloseButtonClicked(); }};
    }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    // The reward of the visits so far, on the first world's soil.
    void UpdateContent();
    void OnWakeupButtonClicked();
    void OnWakeupResidentSuccessed();
    void OnCloseButtonClicked();
};

} // namespace Tavrelo::Game
