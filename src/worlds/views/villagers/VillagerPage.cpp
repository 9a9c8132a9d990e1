#include "worlds/views/villagers/VillagerPage.h"

#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(VillagerPage);

void VillagerPage::OnEnable() {
    BaseCurrencyPage::OnEnable();
    Player().GetUserModel().HasNotififyUnlockExplore = false;
    Send(MessageType::Villager_UpdateIdleNumberCount);
    WhenClicked(CLOSE_BUTTON_PATH, [this] {
        Send(MessageType::SetHomePageActive);
        ClosePage();
    });
}

} // namespace Tavrelo::Game
