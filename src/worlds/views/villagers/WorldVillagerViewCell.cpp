#include "worlds/views/villagers/WorldVillagerViewCell.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(WorldVillagerViewCell);

void WorldVillagerViewCell::UpdateContents(const WorldVillagerViewModel& village) {
    SetSpriteAt("ImageVillage",
                Sprite::Load("ui_villager_sheets/" + village.villageName + (village.isLock ? "_lock" : "")));
    SetActiveAt("ImageSelect", village.isSelect);
    SetActiveAt("ImageTips", village.hasCompleted);
    WhenClicked("", [id = village.worldConfigID] {
        Send(MessageType::Villager_ClickChangeWorld, {{"WorldConfigID", id}});
    });
}

} // namespace Tavrelo::Game
