/*
 * Adds one subscription to BaseEventPage's own start, so that Lottery_Page_Expired sends the
 * player home.
 */
#include "events/views/lottery/LotteryPage.h"

#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(LotteryPage);

void LotteryPage::OnEnable() {
    BaseEventPage::OnEnable();
    Subscribe(MessageType::Lottery_Page_Expired, this, [this] { ReturnHome(); });
}

} // namespace Tavrelo::Game
