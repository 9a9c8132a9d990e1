#pragma once

#include "home/views/HomePart.h"

namespace Tavrelo::Game {

// The way to the events, beside the progress badge. Once it has appeared it stays.
class HomeEventsButton : public HomePart {
public:
    void UpdateContents() override { UpdateEventsButtons(); }
    void OnPlantUnlockSuccess() override { UpdateEventsButtons(); }

protected:
    void OnEnable() override;

private:
    void UpdateEventsButtons();
    void OnEventBadgeUpdated();
    void UpdateEventBadge();
};

} // namespace Tavrelo::Game
