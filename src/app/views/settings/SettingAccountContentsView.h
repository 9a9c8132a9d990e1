#pragma once

#include "app/rules/SNSUserModel.h"
#include "app/views/settings/SettingListView.h"
#include "framework/Message.h"

namespace Tavrelo::Game {

// The account tab: the player's avatar, name and short id, above the backup, the bound accounts and deletion.
class SettingAccountContentsView : public SettingListView {
public:
    void ForceReloadData() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    std::vector<Row> SetupViewModels() override;
    // The backup row is the higher, for its explanation.
    float SizeForItemAtIndexPath(int row) const override { return row == 0 ? 460 : 300; }
    float MinimumLineSpacing() const override { return 20; }

private:
    // The header
    void UpdateComponent();
    static std::string GetWriteFieldText();
    void OnWriteFieldChanged(const std::string& name);
    static void OnCopyButtonClicked();
    void OnClickChangeAvatarImage();
    void AddAvatarChoice(const std::string& avatar);

    // The rows
    static Row BackupRow();
    static Row BindingRow(bool isOdd, SNSPlatform platform, Event event, std::string icon, std::string title);

    // Messages
    void OnViewReload();
    void OnResetView();
    void OnConnectSNS(const Message& message);
    void OnDisconnectSNS(const Message& message);
    void OnConnectSuccess(const Message& message);
    void OnGetUserProfileImageSuccess(const Message& message);

    std::vector<std::string> AvatarImageIconList;
    // Facebook was connected just now, so its picture becomes the avatar.
    bool isSetUserProfileFromSNS = false;
};

} // namespace Tavrelo::Game
