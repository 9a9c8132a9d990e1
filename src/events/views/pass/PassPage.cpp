/*
 * Hosts the season pass and shows its reward bubble on request. PassRewardView sends the message,
 * and this page owns the bubble.
 */
#include "events/views/pass/PassPage.h"

#include "engine/scene/Registry.h"
#include "events/views/pass/PassRewardTipAlertView.h"
#include "framework/MessageCenter.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(PassPage);

void PassPage::OnEnable() {
    BaseEventPage::OnEnable();
    Subscribe(MessageType::View_Pass_ShowRewardTipAlert, this, &PassPage::OnShowRewardTip);
}

void PassPage::OnShowRewardTip(const Message& message) {
    // The keys and types must match those that PassRewardView::OnRewardClick puts into the
    // message.
    Child<PassRewardTipAlertView>("root/TapAlert")
        .ShowTipAlert(message.Get<std::vector<CommonItemViewModel>>("items"), message.Get<Vec2>("position"));
}

} // namespace Tavrelo::Game
