/*
 * Asks for runtime permissions and turns the answers into messages. Both dialogs go through
 * ShowPermissionDialogRuntime, which builds the texts and names the AppContext callback. The
 * device layer's answer arrives there as JSON, and OnPermissionRequestCallbackInternal checks it
 * before it touches the flag or sends anything.
 */
#include "app/rules/AppPermissions.h"

#include "app/rules/AppContext.h"
#include "device/Permissions.h"
#include "device/Settings.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"

namespace Tavrelo::Game {
namespace {

// Both bounds are included: levels 23 and 32 need the permission, 22 and 33 do not.
constexpr int FIRST_LEVEL_WITH_STORAGE_PERMISSION = 23;
constexpr int LAST_LEVEL_WITH_STORAGE_PERMISSION = 32;

// The key is a prefix: "permission.writeStorage" leads to "permission.writeStorage.title", ".desc"
// and the two ".needByGame" texts, so a new permission needs all four. The button texts are
// shared.
void ShowPermissionDialogRuntime(Device::Permission permission, const std::string& textKey) {
    const Device::PermissionTexts texts{
        Tr(textKey + ".title"),           Tr(textKey + ".desc"),  Tr(textKey + ".needByGame.title"),
        Tr(textKey + ".needByGame.desc"), Tr("permission.allow"), Tr("permission.deny")};
    Device::Service<Device::Permissions>().Request(
        permission, texts, Guard(&AppContext::Instance(), &AppContext::OnPermissionRequestCallbackInternal));
}

} // namespace

bool AppPermissions::NeedWriteStoragePermission() const {
    const int level = Device::Settings::Current().systemLevel;
    return Device::IsAndroid() && level >= FIRST_LEVEL_WITH_STORAGE_PERMISSION &&
           level <= LAST_LEVEL_WITH_STORAGE_PERMISSION;
}

void AppPermissions::CheckAndroidMarsalPermission() {
    ShowPermissionDialogRuntime(Device::Permission::Storage, "permission.writeStorage");
}

void AppPermissions::ShowActivityRecognitionPermissionDialog() {
    ShowPermissionDialogRuntime(Device::Permission::ActivityRecognition, "permission.activityRecognition");
}

void AppPermissions::OnSendSettingPermissionPage() {
    Device::Service<Device::Permissions>().OpenSettingsPage();
}

void AppPermissions::OnPermissionRequestCallbackInternal(const std::string& json) {
    // Text that does not parse becomes a null Json and fails the object check below, so bad input
    // ends in a warning.
    const Json answer = Json::TryParse(json).value_or(Json());
    if (!answer.IsObject()) {
        Log::Warning("OnPermissionRequestCallbackInternal message failed");
        return;
    }
    // An object with a missing or wrongly typed field is dropped without a log line or a message,
    // so whoever waits for an outcome hears nothing.
    if (!answer["permissionValue"].IsNumber() || !answer["result"].IsString()) {
        return;
    }
    const Params values{{"permission", answer["permissionValue"].IntOr()}};
    const std::string& result = answer["result"].AsString();
    if (result == "PERMISSION_NEEDED") {
        hasWritePermissionEnable = false;
        Send(MessageType::Model_Permission_Needed, values);
    } else if (result == "PERMISSION_GRANTED") {
        // The flag starts out true, and CrashCapture reads it before it uploads a report left from
        // earlier.
        hasWritePermissionEnable = true;
        Send(MessageType::Model_Permission_Granted, values);
    } else if (result == "PERMISSION_DENIED") {
        Send(MessageType::Model_Permission_Denied, values);
    } else {
        Log::Warning("Not support : {} {}", result, answer["permissionValue"].IntOr());
    }
}

} // namespace Tavrelo::Game
