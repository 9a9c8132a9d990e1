#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

class WorldIconContentView;

// The panel beside the garden that shows the worlds still to be unlocked. It is a part of the home page,
// which slides it into view and moves it from world to world.
class WorldPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::WorldCanvas; }
    Navigations GetNavigations() override;

    void SetRootActive(bool active) { RootTransform().SetActive(active); }
    // A world that is not on the page stands for the first that is.
    void ScrollToWorldLevel(int worldLevel);
    // For the opening animation, when the strip holds every world but the first. Jumps if there is no
    // duration.
    void SetToWorldLevel(int worldLevel, float duration);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    WorldIconContentView& Strip() const;
    Routine ReturnToFirstWorld();

    void OnShowUnlockAlert(const Message& message);
    void OnItemCentered(const Message& message);

    void OnCloseButtonClicked();
    void OnBookButtonClick();
    void OnAcheivmentButtonClick();
    void OnSettingButtonClick();

    // The opening animation has had the strip, which goes back to its start when the player first sees it.
    bool redoScrollToIndex = false;
};

} // namespace Tavrelo::Game
