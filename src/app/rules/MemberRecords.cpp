/*
 * Turns the server's answer about a member into a player record and chooses between that record
 * and the phone's. The saved game is parsed first, then the accounts, upload details and ids from
 * the answer around it are laid over it. A copy that cannot be read or played becomes null, so the
 * choice falls to the phone's record or, failing that, to a new one.
 */
#include "app/rules/MemberRecords.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "state/rules/UserModel.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game::MemberRecords {
namespace {

std::shared_ptr<UserModel> ParseGameData(const Json& gameData) {
    try {
        // The saved game is a JSON text held as a string inside the answer, so it needs a parse of
        // its own. A text that is valid but not an object gives null, and one that cannot be
        // parsed ends in the catch below.
        const Json stored = Json::Parse(gameData.AsString());
        const auto record = stored.IsObject() ? FromJson<std::shared_ptr<UserModel>>(stored) : nullptr;
        // A record that lists no world, or a world of no known kind, cannot be played, and must not replace
        // the phone's copy.
        const bool lacksWorlds =
            record && record->m_Worlds &&
            (record->m_Worlds->empty() || std::ranges::any_of(*record->m_Worlds, [](const WorldPtr& world) {
                 // One such world among several good ones is enough to reject the whole record.
                 return !world || !world->GetWorldConfig();
             }));
        if (lacksWorlds) {
            Log::Warning("The server's copy of the player has no world that can be played");
            return nullptr;
        }
        if (record) {
            record->MendCurrentWorld();
        }
        return record;
    } catch (const JsonError& error) {
        Log::Warning("The server's copy of the player is unreadable: {}", error.what());
        return nullptr;
    }
}

void ReplaceAccounts(const Json& accounts, UserModel& record) {
    // Cleared first, so that an account no longer in the server's list disappears from the record
    // too. Entries with an unknown service or an empty id are skipped.
    record.BindedSNSUsers().clear();
    record.BindedSNSPlantforms().clear();
    for (const Json& account : accounts.GetItems()) {
        const std::optional<SNSPlatform> platform = ParseEnum<SNSPlatform>(account["service"].StringOr());
        const std::string accountId = account["accountId"].StringOr();
        if (platform && !accountId.empty()) {
            record.AddSNSUser({*platform, accountId});
        }
    }
}

} // namespace

bool HasUsableId(const Json& member) {
    return Files::IsSafeName(member["id"].StringOr());
}

std::shared_ptr<UserModel> GetProcessedServerUserModel(const Json& member) {
    const std::shared_ptr<UserModel> record =
        member["gameData"].IsNull() ? nullptr : ParseGameData(member["gameData"]);
    if (record) {
        // These values come from the member and not from the saved game, so they replace whatever
        // the game data held for them.
        ReplaceAccounts(member["account"], *record);
        ApplyUpdateInfo(member["updateInfo"], *record);
        record->Id = member["id"].StringOr();
        record->shortId = member["shortId"].StringOr();
    }
    return record;
}

// A part that is absent, or a time that cannot be parsed, leaves the record's present value
// untouched.
void ApplyUpdateInfo(const Json& updateInfo, UserModel& record) {
    if (const std::optional<DateTime> time = DateTime::Parse(updateInfo["time"].StringOr())) {
        record.BackupTimeServerUTC = time->ToUniversalTime();
    }
    if (updateInfo.Has("deviceModel")) {
        record.BackupDeviceModel = updateInfo["deviceModel"].StringOr();
    }
    if (updateInfo.Has("deviceName")) {
        record.BackupDeviceName = updateInfo["deviceName"].StringOr();
    }
}

void CopyLocalDataToServerData(UserModel& server, UserModel& local) {
    server.SocialMessageList() = local.SocialMessageList();
    server.ReceivedSocialMessageIds() = local.ReceivedSocialMessageIds();
    server.m_lastPaidWakeId = local.m_lastPaidWakeId;
    server.RangeIndex = local.RangeIndex;
    server.isNotificationModified = local.isNotificationModified;
    server.isNotificationTrigged = local.isNotificationTrigged;
}

std::shared_ptr<UserModel> GetActiveUserModel(std::shared_ptr<UserModel> server,
                                              std::shared_ptr<UserModel> local, const Json& member) {
    if (server && local) {
        // Done before the versions are compared, so the server's copy is complete if it wins. On a
        // tie the phone's copy stays: 8 against 7 takes the server's, 7 against 7 the phone's.
        CopyLocalDataToServerData(*server, *local);
        return server->FileVersion > local->FileVersion ? server : local;
    }
    if (server || local) {
        return server ? server : local;
    }
    return std::make_shared<UserModel>(member["id"].StringOr(), member["shortId"].StringOr());
}

} // namespace Tavrelo::Game::MemberRecords
