/*
 * Shows or hides the events button from the player's state and keeps its badge current. A full
 * pass settles whether the button is active, moves the progress node to match and then redraws the
 * badge. The two badge messages take the shorter way and redraw the badge alone, and only while
 * the button is active.
 */
#include "home/views/HomeEventsButton.h"

#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "home/rules/KindMilestones.h"
#include "home/views/HomePage.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomeEventsButton);

namespace {

constexpr std::string_view EVENTS_BUTTON = "root/move_root/ui_root/events";
constexpr float PROGRESS_X_BESIDE_EVENTS = -120;

} // namespace

void HomeEventsButton::OnEnable() {
    Subscribe(MessageType::Event_Badge_Update, this, &HomeEventsButton::OnEventBadgeUpdated);
    Subscribe(MessageType::Loop_Pass_Point_Update, this, &HomeEventsButton::OnEventBadgeUpdated);
    Subscribe(MessageType::Events_EventUpdateButton, this, [] { KindMilestones::UpdateFestivalTimer(); });
    WhenClicked(EVENTS_BUTTON, [] { UIManager::Instance().OpenUI(UIType::EventAlertCanvas); });
}

void HomeEventsButton::UpdateEventsButtons() {
    // This is a reference into the user model, so the next line stores its result there. Once true
    // it stays true here, even when HasEventAvailable later returns false.
    bool& isShown = Player().GetUserModel().ShowEventIcon;
    isShown = isShown || Player().HasEventAvailable();
    SetActiveAt(EVENTS_BUTTON, isShown);
    Page().UIRoot().Child("progress").SetAnchoredX(isShown ? PROGRESS_X_BESIDE_EVENTS : 0);
    OnEventBadgeUpdated();
}

void HomeEventsButton::OnEventBadgeUpdated() {
    if (Child(EVENTS_BUTTON).ActiveSelf()) {
        UpdateEventBadge();
    }
}

void HomeEventsButton::UpdateEventBadge() {
    const UserContext& player = Player();
    // One pending item among lottery, pass, loop pass and fund is enough to light the badge.
    Child(EVENTS_BUTTON)
        .Child("badge")
        .SetActive(player.GetEventLotteryBadge() || player.GetEventPassBadge() ||
                   player.GetEventLoopPassBadge() || player.GetEventFundBadge());
}

} // namespace Tavrelo::Game
