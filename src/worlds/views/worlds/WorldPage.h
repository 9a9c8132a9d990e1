#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// The panel beside the garden that shows the worlds still to be unlocked. It is a part of the home page,
// which slides it into view and moves it from world to world.
class WorldPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::WorldCanvas; }
    Navigations GetNavigations() override;

    void SetRootActive(bool active) { RootTransform().SetActive(active); }
    // A world that is not on the page stands for the first that is.
    void ScrollToWorldLevel(int worldLevel);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void OnShowUnlockAlert(const Message& message);
    void OnItemCentered(const Message& message);
    void OnBookButtonClick();
    void OnAcheivmentButtonClick();
    void OnSettingButtonClick();
    void OnCloseButtonClicked();
};

} // namespace Tavrelo::Game
