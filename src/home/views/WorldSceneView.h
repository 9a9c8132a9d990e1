#pragma once

#include "engine/ui/Image.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

#include <memory>

namespace Tavrelo::Game {

struct WorldModel;

// The seventeen pictures of a world's scenery (docs/worlds.md). A place, 1 to 17, is the display level at
// which a picture turns clean.
class WorldSceneView : public BaseBehaviour {
public:
    // Shows the world, the player's or a friend's, as clean as it is now.
    void UpdateAllDisplayElements(const WorldModel& world);

    // Where the light that cleans that place flies to, in world units.
    Vec2 FocusOf(int place) const;
    // Turns the picture into the one that the world has now, under a burst of stars.
    Routine CleanElement(int place, std::shared_ptr<WorldModel> world);

private:
    Image& ElementAt(int place) const;
    void ShowElement(int place, const WorldModel& world);
    Node& BurstStarsOver(int place);

    // Counts the refreshes, so that a cleaning can tell that it has been overtaken.
    int m_refreshCount = 0;
};

} // namespace Tavrelo::Game
