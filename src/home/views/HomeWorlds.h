#pragma once

#include "engine/anim/Tween.h"
#include "framework/Message.h"
#include "home/views/HomePart.h"

namespace Tavrelo::Game {

class WorldSceneView;

// The current world on the home page: its scenery and progress badge, and the arrows that step through the
// worlds. A locked world slides the view aside to the world page.
class HomeWorlds : public HomePart {
public:
    void UpdateContents() override;
    void UpdateScenery();
    void UpdateProgress();

    void OnSwitchWorldButtonClicked(bool leftButton);
    // Cleans the piece of scenery that the newest kind has earned. At display level 0 there is none, and the
    // completion is not called.
    void UpdateCurrentDisplayElementWithAnimation(Action completion = {});

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnRectChanged() override;

private:
    WorldSceneView& Scenery() const;
    void UpdateWorldButtons();
    void OnClickWorldLeftButton();
    void OnClickWorldRightButton();
    void SwitchToCurrentWorld();
    void OnUnlockWorld();
    void ShowWorld(int order);
    void SlideHome();
    void SlideToWorldPage(int order);
    void OnSwithToHomePage();
    void OnSwitchWorld(const Message& message);
    Routine Clean(int place, Action completion);

    // The order of the world that the arrows stand at, which may be a locked one.
    int m_currentActionWorldLevel = 1;
    bool m_showsWorldPage = false;
    Tween m_slide;
};

} // namespace Tavrelo::Game
