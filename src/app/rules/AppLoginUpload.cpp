/*
 * Uploads the player's state to the server and reports the outcome as a message. UploadFields
 * builds the form for both requests, and FinishUpload handles both answers. MemberUpdate hands
 * over to MemberResidentUpdate while the player model marks a resident update as due.
 */
#include "app/rules/APIManager.h"
#include "app/rules/AppLogin.h"
#include "app/rules/MemberRecords.h"
#include "device/Settings.h"
#include "engine/core/FieldTable.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {
namespace {

HttpFields UploadFields(bool forced, std::optional<int> residentId) {
    const Device::Settings& phone = Device::Settings::Current();
    HttpFields fields{{"forced", forced ? "True" : "False"},
                      {"deviceName", phone.deviceName},
                      {"deviceModel", phone.deviceModel}};
    if (residentId) {
        fields.emplace_back("residentId", std::to_string(*residentId));
    }
    // Must come before the model is turned into text, or gameData would lack what this call
    // updates.
    Player().UpdateTemplateUserData();
    fields.emplace_back("gameData", ToJsonText(Player().GetUserModel(), JsonFilter::Level1));
    return fields;
}

void FinishUpload(const APIResponse& answer, int flag) {
    Params values{{"errorCode", answer.errorCode}, {"errorMessage", answer.errorMessage}};
    // Listeners find "flag" only when it is positive; with 0 the entry is absent.
    if (flag > 0) {
        values.Add("flag", flag);
    }
    if (answer.isSuccess) {
        // Applied before the message goes out, so that its receivers already see the server's
        // changes in the model.
        MemberRecords::ApplyUpdateInfo(answer.data["updateInfo"], Player().GetUserModel());
        Send(MessageType::Model_LoginFlow_MemberUpdateSuccessed, values);
    } else {
        Send(MessageType::Model_LoginFlow_MemberUpdateFailed, values);
    }
}

} // namespace

void AppLogin::MemberUpdate(bool forced, int flag) {
    // The pending id lives in the player model, so an ordinary upload also carries it until one
    // succeeds.
    if (const UserModel& model = Player().GetUserModel(); model.isNeedUpdateWithResident) {
        MemberResidentUpdate(forced, model.needUpdateWithResidentId);
        return;
    }
    APIManager::Request_MemberUpdate(UploadFields(forced, std::nullopt), [flag](const APIResponse& answer) {
        FinishUpload(answer, flag);
    }).Send(Player());
}

void AppLogin::MemberResidentUpdate(bool forced, int residentId) {
    APIManager::Request_UpdateWithResident(UploadFields(forced, residentId), [](const APIResponse& answer) {
        if (answer.isSuccess) {
            // Cleared on success only: after a failure the next MemberUpdate takes this path
            // again.
            Player().GetUserModel().isNeedUpdateWithResident = false;
        }
        FinishUpload(answer, 0);
    }).Send(Player());
}

} // namespace Tavrelo::Game
