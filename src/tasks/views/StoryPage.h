#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// The comic that tells a new player how the gardens went grey.
class StoryPage : public BasePage {
public:
    // Ends the story for good, whether or not the page is open.
    static void OnStoryButtonClicked();

    UIType GetUIType() const override { return UIType::StoryCanvas; }
    Navigations GetNavigations() override { return {}; }
    void PlayStory();
    void End() { OnStoryButtonClicked(); }

protected:
    void OnFirstFrame() override { PlayStory(); }
};

} // namespace Tavrelo::Game
