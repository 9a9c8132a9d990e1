/*
 * Fills one village tile with its locked or open picture and its marks, and turns a tap into a
 * request to change world.
 */
#include "worlds/views/villagers/WorldVillagerViewCell.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/MessageCenter.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(WorldVillagerViewCell);

void WorldVillagerViewCell::UpdateContents(const WorldVillagerViewModel& village) {
    SetActiveAt("ImageSelect", village.isSelect);
    SetActiveAt("ImageVillage", !village.isLock);
    SetActiveAt("ImageLock", village.isLock);
    const std::string_view shown = village.isLock ? "ImageLock" : "ImageVillage";
    SetSpriteAt(shown, Sprite::Load("ui_villager_sheets/" +
                                    (village.isLock ? village.lockName : village.villageName)));
    // The button reacts on the picture that is showing, as the other one is inactive.
    Sibling<Button>().SetTargetGraphic(&Child<Image>(shown));
    SetActiveAt("ImageBadge", village.isNew);
    SetActiveAt("ImageTips", village.hasCompleted);
    // The id is copied because the models are rebuilt on every refresh, and bound at each fill so
    // that a reused tile sends its present world.
    WhenClicked("", [id = village.worldConfigID] {
        Send(MessageType::Villager_ClickChangeWorld, {{"WorldConfigID", id}});
    });
}

} // namespace Tavrelo::Game
