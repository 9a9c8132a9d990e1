#pragma once

#include "framework/Message.h"
#include "framework/Namespaces.h"

// What the account tab asks of the player, or tells them.
namespace Tavrelo::Game::AccountDialogs {

void ShowWrongNameAlert();
// For the message's "SNSPlatform"; confirming sends View_Setting_DisconnectSNS.
void OnShowDisconnectSNSAlert(const Message& message);
// Asks twice before it deletes the member.
void ShowDeleteAccountAlertView();

} // namespace Tavrelo::Game::AccountDialogs
