/*
 * Fills the inbox list from the user model. OnEnable subscribes to the reload messages, begins the
 * wait and then requests the messages; SetupViewModels rebuilds m_messages, the list that the
 * section set up in OnCreate shows.
 */
#include "social/views/inbox/SocialMessageContentView.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "social/views/inbox/SocialMessageViewCell.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(SocialMessageContentView);

void SocialMessageContentView::OnCreate() {
    SocialContentView::OnCreate();
    m_list.AddSection<SocialMessageViewCell>({.cell = "prefab_social/SocialMessageViewCell",
                                              .size = {-68, 360},
                                              .insets = {.top = 35},
                                              .lineSpacing = 40},
                                             m_messages, &SocialMessageViewCell::UpdateContents);
}

void SocialMessageContentView::OnEnable() {
    FollowAddedFriends();
    ReloadOn({MessageType::Model_Social_ServerMessageSuccessed, MessageType::View_Social_Message_Reload});
    ReloadOnFailure({MessageType::Model_Social_ServerMessageFailed});
    // Hidden until SetupViewModels knows whether there are messages, so the notice does not show
    // while the answer is still pending.
    SetActiveAt("noMessage", false);
    BeginWaiting();
    AppContext::Instance().RequestSocialMessage();
}

void SocialMessageContentView::SetupViewModels() {
    UserModel& user = Player().GetUserModel();
    // The assignment drops the former rows before the social messages are appended, so a reload
    // does not list them twice.
    m_messages = user.SystemMessageList();
    std::ranges::copy(user.SocialMessageList(), std::back_inserter(m_messages));
    // Building the list counts as having seen the system messages.
    user.HasNewSystemMessage = false;
    SetActiveAt("noMessage", m_messages.empty());
}

} // namespace Tavrelo::Game
