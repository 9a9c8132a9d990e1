#pragma once

#include "engine/core/Event.h"
#include "home/views/HomePart.h"
#include "state/rules/CurrencyType.h"
#include "state/rules/CustomDouble.h"
#include "state/views/BaseCurrencyPage.h"

namespace Tavrelo::Game {

class HomeGrid;
class HomeWorlds;

// The garden, which stays open under every other page. It runs the start of play and the refresh of its
// contents; all that it shows belongs to its parts (HomePart).
class HomePage : public BaseCurrencyPage {
public:
    UIType GetUIType() const override { return UIType::HomeCanvas; }
    Navigations GetNavigations() override { return {&HomePage::OnAndroidBackButtonPress}; }
    static void OnAndroidBackButtonPress();

    // What slides aside for the world page, and what stays.
    Node& MoveRoot() const { return Child("root/move_root"); }
    Node& UnMoveRoot() const { return Child("root/unmove_root"); }
    Node& SceneRoot() const { return Child("root/move_root/scene_root"); }
    Node& UIRoot() const { return Child("root/move_root/ui_root"); }
    Node& UIRootFront() const { return Child("root/move_root/ui_root_front"); }
    Node& WorldRoot() const { return Child("root/move_root/world_page"); }
    Node& TopBarTransform() const { return UIRoot().Child("topbar_action"); }
    Node& CurrencysBarTransform() const override { return UnMoveRoot().Child("CurrencysBar"); }

    HomeGrid& Grid() const;
    HomeWorlds& Worlds() const;

    // The scenery can be left as it is, so that a piece waiting for its cleaning stays dirty.
    void UpdateContents(bool updateSkinNow = true);
    // While inactive the page is neither drawn nor touchable, but its subscriptions and timers go on.
    void SetHomePageActive(bool active);
    // False while a tutorial leads the player.
    bool IsHomepageButtonsEnable() const { return m_isHomepageButtonsEnable; }
    void OnClickWorldRightButtonForTutorial();

    // The player has opened a page or changed worlds.
    void HideCollectAllShopButton();
    // This passes on to every part.
    void OnBarButtonClicked(EnumTagType tag);

    // Shows an amount rising from a point of the world.
    void PlayCollectCurrencyAnimation(Vec2 position, CustomDouble amount, CurrencyType type) {
        onCurrencyCollected.Raise(position, amount, type);
    }
    Event<Vec2, CustomDouble, CurrencyType> onCurrencyCollected;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    std::vector<HomePart*> Parts() const { return GetNode().GetAllInChildren<HomePart>(); }

    void StartTimers();
    void GreetPlayer();
    Routine OpenDueTutorial();
    void OnUncovered(const Message& message);
    void SetHomePageDisable() { SetHomePageActive(false); }
    void OnButtonsStatesChanged(const Message& message);
    void OnTaskOrderSubmited();
    void OnPlantUnlockSuccess();

    bool m_hasStarted = false;
    bool m_isHomepageButtonsEnable = true;
};

} // namespace Tavrelo::Game
