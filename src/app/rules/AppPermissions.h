#pragma once

#include <string>

namespace Tavrelo::Game {

// AppContext's share for runtime permissions. Outcomes go out as Model_Permission_Needed, _Granted and
// _Denied, with the Device::Permission as the int "permission".
class AppPermissions {
public:
    bool NeedWriteStoragePermission() const;
    void CheckAndroidMarsalPermission();
    void ShowActivityRecognitionPermissionDialog();
    void OnSendSettingPermissionPage();
    void OnPermissionRequestCallbackInternal(const std::string& json);

    bool hasWritePermissionEnable = true;
};

} // namespace Tavrelo::Game
