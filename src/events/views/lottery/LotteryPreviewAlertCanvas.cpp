#include "events/views/lottery/LotteryPreviewAlertCanvas.h"

#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(LotteryPreviewAlertCanvas);

void LotteryPreviewAlertCanvas::OpenPage() {
    UIManager::Instance().OpenUI(UIType::LotteryPreviewAlertCanvas);
}

void LotteryPreviewAlertCanvas::OnEnable() {
    BaseEventAlert::OnEnable();
    LaySoilBackground();
    Subscribe(MessageType::Lottery_Page_Expired, this, [this] { ClosePage(); });
    // The other lines stand in the template; energy's worth grows with the player's worlds.
    SetTextAt("root/bg_alert/list/energy/value",
              fmt::format("({}~{}):  36.10%", Player().GetEnergyValue(20), Player().GetEnergyValue(300)));
}

} // namespace Tavrelo::Game
