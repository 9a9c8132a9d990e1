/*
 * Binds, replaces and unbinds social accounts on the server, and deletes the member. Each request
 * about an account carries the platform, the account id and a signed proof, and the local record
 * changes only once the server has agreed. When a connect fails because the account belongs to
 * another member, that member's record is kept in cloudUserModel and the player is asked to
 * choose; AccountReplace then settles the conflict in favour of the phone's data. Account requests
 * are sent on the player's context, the deletion on the application.
 */
#include "app/rules/AppAccounts.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "app/rules/MemberRecords.h"
#include "device/AccountService.h"
#include "engine/core/Crypto.h"
#include "engine/core/FieldTable.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskAchievementController.h"
#include "ui/alerts/AlertController.h"
#include "ui/alerts/AlertPage.h"

namespace Tavrelo::Game {
namespace {

HttpFields AccountFields(const SNSUserModel& account) {
    return {{"service", ToString(account.snsPlatform)}, {"accountId", account.snsUserId}};
}

// The server binds, moves or unbinds an account only for a phone that shows it holds the account: the
// account service signs the request, as a social sign-in gives a token, for this server and edition alone.
// The proof goes beside the fields.
void AddAccountProof(HttpFields& fields, const APIPath& path, const SNSUserModel& account) {
    const std::string& deviceId = AppContext::Instance().deviceUniqueIdentifier();
    // AccountConnect has already added deviceId while the other requests have not, so the check
    // keeps the field from going out twice.
    if (std::ranges::find(fields, "deviceId", &HttpFields::value_type::first) == fields.end()) {
        fields.emplace_back("deviceId", deviceId);
    }
    // The same server and edition strings go into the signed request and into the fields below.
    // They must stay identical, or the signature would cover something other than what is sent.
    const std::string server = CanonicalServer(APIManager::Host());
    const std::string edition = APIManager::IsChinaModify() ? "china" : "world";
    const std::optional<Device::AccountProof> proof = Device::Service<Device::AccountService>().Prove(
        {path.path, ToString(account.snsPlatform), account.snsUserId, deviceId, 0, server, edition});
    // The proof can be absent. The request then still goes out, with deviceId but with none of
    // these five fields. The time sent is the one the proof returns, not the 0 passed in.
    if (proof) {
        fields.emplace_back("accountKey", Crypto::ToHex(proof->publicKey));
        fields.emplace_back("proofTime", std::to_string(proof->unixSeconds));
        fields.emplace_back("accountProof", Crypto::ToHex(proof->signature));
        fields.emplace_back("proofServer", server);
        fields.emplace_back("proofEdition", edition);
    }
}

void SendAccountResult(MessageType type, const APIResponse& answer) {
    Send(type, {{"errorCode", answer.errorCode}, {"errorMessage", answer.errorMessage}});
}

// Runs after the server has accepted a connect. Saving comes last, so that the binding, the
// achievement, the platform's reward mark and the rubies are all in the record when it is written.
void BindAccount(const SNSUserModel& account) {
    UserModel& model = Player().GetUserModel();
    model.AddSNSUser(account);
    Player().GetTaskAchievementController().UpdateAchievementForSNSConnect(true);
    if (account.snsPlatform == SNSPlatform::GooglePlay) {
        model.IsCloseAutoLoginSNSPlatform = false;
    }
    model.HasAccountBindBefore = true;
    Player().CheckThenRewardForAccountConnect(account.snsPlatform);
    Player().SaveUserModel_DB_All();
}

// The record of the member to whom the account already belongs, or null.
std::shared_ptr<UserModel> ConflictingRecord(const Json& member) {
    // Without a usable member id or an account entry there is no conflict to offer, and the null
    // result makes AccountConnect report a plain failure with the server's error.
    if (!MemberRecords::HasUsableId(member) || !member.Has("account")) {
        return nullptr;
    }
    const std::shared_ptr<UserModel> record = MemberRecords::GetProcessedServerUserModel(member);
    if (record) {
        // The answer's own recommendEnabled wins over the processed record; if it is missing, the
        // record keeps the value it had.
        record->hasRecommendedEnabled = member["recommendEnabled"].BoolOr(record->hasRecommendedEnabled);
        MemberRecords::CopyLocalDataToServerData(*record, Player().GetUserModel());
    }
    return record;
}

// The id is the one the deletion was asked for, which need not be the current player's by the time
// the answer comes. Both checks below therefore compare ids before they touch the running player
// or the app model.
void ForgetDeletedMember(const std::string& userId) {
    AppContext& app = AppContext::Instance();
    if (HasPlayer() && Player().UserId() == userId) {
        // Saving stops before the file is deleted; otherwise a later save of this player could
        // write it back.
        Player().StopSaving();
    }
    UserContext::DeleteUserModelFile_DB(userId);
    if (app.CurrentUserId() == userId) {
        app.appModel().currentUserId.clear();
        app.SaveAppModel();
    }
}

} // namespace

void AppAccounts::PerformSNSLogout(SNSPlatform platform) {
    const std::optional<SNSUserModel> account = Player().GetSNSUserModel(platform);
    // The platform list and the account list are separate, so both are asked. An account without
    // an id sends no request.
    if (Player().HasBindedSNSPlatform(platform) && account && !account->snsUserId.empty()) {
        AccountDisconnect(platform, account->snsUserId);
    }
}

void AppAccounts::AccountConnect(SNSPlatform platform, const std::string& accountId, bool needMemberUpdate) {
    const SNSUserModel account{platform, accountId};
    // Set before the begin message, so that its listeners already find the platform and account of
    // this attempt.
    currentActionSNSPlatform = platform;
    currentActionSNSServiceId = account.snsUserId;
    Send(MessageType::Model_LoginFlow_AccountConnectBegin);

    const auto onAnswer = [=, this](const APIResponse& answer) {
        if (answer.isSuccess) {
            BindAccount(account);
            Send(MessageType::Model_LoginFlow_AccountConnectSuccessed,
                 {{"errorMessage", answer.errorMessage}, {"platform", ToString(platform)}});
            // The player is looked up again after the success message, because a listener may have
            // ended the context in the meantime.
            if (needMemberUpdate && HasPlayer()) {
                AppContext::Instance().MemberUpdate(false);
            }
        } else if (const std::shared_ptr<UserModel> other = ConflictingRecord(answer.data["member"])) {
            // Stored before the message goes out, since the choice it asks for needs the other
            // member's record.
            cloudUserModel = other;
            Send(MessageType::Model_LoginFlow_AccountConnect_MakeUserChooseDataToBinded);
        } else {
            SendAccountResult(MessageType::Model_LoginFlow_AccountConnectFailed, answer);
        }
    };
    HttpFields fields = AccountFields(account);
    fields.emplace_back("deviceId", AppContext::Instance().deviceUniqueIdentifier());
    AddAccountProof(fields, APIManager::Request_AccountConnect, account);
    APIManager::Request_AccountConnect(std::move(fields), onAnswer).Send(Player());
}

void AppAccounts::AccountReplace(SNSPlatform platform, const std::string& accountId) {
    const SNSUserModel account{platform, accountId};
    HttpFields fields = AccountFields(account);
    // The whole local record travels with the account, because here the player has chosen to keep
    // the phone's data.
    fields.emplace_back("member", ToJsonText(Player().GetUserModel()));
    AddAccountProof(fields, APIManager::Request_AccountReplace, account);
    APIManager::Request_AccountReplace(std::move(fields), [account](const APIResponse& answer) {
        if (answer.isSuccess) {
            Player().GetUserModel().AddSNSUser(account);
            SendAccountResult(MessageType::View_LoginFlow_DataConflict_UseLocalDataFinished, answer);
        } else {
            SendAccountResult(MessageType::Model_LoginFlow_AccountReplaceFailed, answer);
        }
    }).Send(Player());
}

void AppAccounts::AccountDisconnect(SNSPlatform platform, const std::string& accountId, bool silent,
                                    std::function<void(bool)> completion) {
    const SNSUserModel account{platform, accountId};
    HttpFields fields = AccountFields(account);
    AddAccountProof(fields, APIManager::Request_AccountDisconnect, account);
    APIManager::Request_AccountDisconnect(std::move(fields), [=](const APIResponse& answer) {
        // After a failure the local account stays bound, so the player can try again.
        if (answer.isSuccess) {
            Player().GetUserModel().RemoveSNSUser(account);
            Player().GetTaskAchievementController().UpdateAchievementForSNSConnect(true);
        }
        if (!silent) {
            SendAccountResult(answer.isSuccess ? MessageType::Model_LoginFlow_AccountDisconnectSuccessed
                                               : MessageType::Model_LoginFlow_AccountDisconnectFailed,
                              answer);
        }
        // The completion runs after success and failure alike, even for a silent call: silent
        // holds back only the messages.
        if (completion) {
            completion(answer.isSuccess);
        }
    }).Send(Player());
}

// The application owns this request: the phone's copy must go even if the game restarts meanwhile.
void AppAccounts::AccountDelete() {
    // The user id is captured when the request is made, because another player may be current when
    // the answer arrives.
    const auto onAnswer = [userId = AppContext::Instance().CurrentUserId()](const APIResponse& answer) {
        UIManager::Instance().CloseUI(UIType::WaitingIndicatorCanvas);
        if (!answer.isSuccess) {
            AlertController::ShowAlert_SingleActionButtonStyle(Tr("alert.ruby.title"), answer.errorMessage,
                                                               Tr("alert.ruby.okay"),
                                                               &AlertPage::OnCloseClicked);
            return;
        }
        // Comes before the alert, whose button quits the game: the app model saved on quitting
        // then no longer names the deleted member.
        ForgetDeletedMember(userId);
        AlertController::ShowAlert_SingleActionButtonStyle(
            Tr("deleteAccount.title"), Tr("deleteAccount.deleted.desc"), Tr("deleteAccount.exitBtn.desc"),
            &AppContext::QuitApp);
    };
    APIManager::Request_AccountDelete({}, onAnswer).Send(AppContext::Instance());
}

} // namespace Tavrelo::Game
