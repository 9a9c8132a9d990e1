#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/EnumTagType.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

class HomePage;

// One concern of the home page: a component on the page's node or anywhere under it. It subscribes to its own
// messages in OnEnable. The page calls these hooks on all its parts, hidden ones too, in template order.
class HomePart : public BaseBehaviour {
public:
    // The page's start has reset the game's tick, which drops every listener added before.
    virtual void AddTimerListeners() {}
    // Show the player's state afresh.
    virtual void UpdateContents() {}
    // The player has come to possess a new kind of plant.
    virtual void OnPlantUnlockSuccess() {}
    // A bar button was tapped whose tag leads to no page.
    virtual void OnBarButtonClicked(EnumTagType /*tag*/) {}

protected:
    HomePage& Page() const;
};

} // namespace Tavrelo::Game
