#include "social/rules/ShareGameController.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "device/Settings.h"
#include "device/Sharing.h"
#include "engine/gfx/Bitmap.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Screen.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

constexpr const char* TMP_NAME = "screenshot.png";

Routine CaptureAndShare(Rect area, Path file, std::string link) {
    co_await EndOfFrame();
    // With no picture there is nothing to share; the sheet stays shut.
    if (!Screen::Capture(area).SavePng(file)) {
        co_return;
    }
    AppContext::Instance().AddRelauchFlag(RelauchFlag::Share);
    Device::Service<Device::Sharing>().Share(
        {Tr("share.message") + link, file.string(), "", Tr("share.message.subject")});
    Send(MessageType::ShareGame_ClickShareButton);
}

} // namespace

void ShareGameController::ShareScreenshot(Rect area) {
    const Path file = Device::DataFolder() / TMP_NAME;
    std::error_code missing;
    std::filesystem::remove(file, missing);
    // The application's own, so that the share goes on after the card, and after a new login.
    Scheduler::Start(
        &AppContext::Instance(),
        CaptureAndShare(area, file, APIManager::GetShareToFriendURL(Player().GetUserModel().shortId)));
}

} // namespace Tavrelo::Game
