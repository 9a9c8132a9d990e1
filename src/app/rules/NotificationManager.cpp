/*
 * Subscribes to Firebase messages and passes the device token to the server. A token arrives
 * either through the subscription's callback or through OnGetDeviceToken, and both end in
 * SubmitToken. The two ways share m_tokenSent, which stops a later registration.
 */
#include "app/rules/NotificationManager.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "device/Firebase.h"
#include "device/Settings.h"
#include "engine/core/Log.h"

namespace Tavrelo::Game {

namespace {

std::string GetPushProvider() {
    return Device::IsAndroid() ? "GooglePlay" : "";
}

void OnMessageReceived(const std::string& sender) {
    Log::Info("Received a new message from: {}", sender);
}

} // namespace

NotificationManager& NotificationManager::Instance() {
    return Static<NotificationManager>();
}

void NotificationManager::RegisterRemoteNotification() {
    // An early return leaves the flag unset, so a call made before Firebase is available does not
    // use up the one registration.
    if (m_tokenSent || APIManager::IsChinaModify() || !AppContext::Instance().IsFirebaseAvaliable) {
        return;
    }
    Device::Service<Device::Firebase>().SubscribeToMessages(Guard(this, &NotificationManager::SubmitToken),
                                                            &OnMessageReceived);
    Log::Info(">>> Firebase message to init");
    // Set once subscribed, before a token has arrived. SubmitToken does not test it, so a token
    // that comes later is still sent.
    m_tokenSent = true;
}

void NotificationManager::SubmitToken(const std::string& token) {
    const HttpFields fields{{"token", token}, {"pushProvider", GetPushProvider()}};
    // The token addresses this phone, so it stays out of the log.
    Log::Info(">>> notification token info: provider = {}", GetPushProvider());
    APIManager::Request_SubmitDeviceTokenV1(fields, [](const APIResponse& answer) {
        Log::Info(">>> submit device token {}", answer.isSuccess ? "succeed" : "failed");
    }).Send(*this);
    m_tokenSent = true;
}

void NotificationManager::OnGetDeviceToken(const std::string& token) {
    Instance().SubmitToken(token);
}

} // namespace Tavrelo::Game
