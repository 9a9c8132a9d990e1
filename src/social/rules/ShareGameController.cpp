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
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {

namespace {

Routine CaptureAndShare(Rect area) {
    co_await EndOfFrame();
    const Path file = Device::DataFolder() / "screenshot.png";
    if (!Screen::Capture(area).SavePng(file)) {
        TinyTipsPage::OpenWithTips(Tr("share.failed"));
        co_return;
    }
    const std::string link = APIManager::GetShareToFriendURL(Player().GetUserModel().shortId);
    AppContext::Instance().AddRelauchFlag(RelauchFlag::Share);
    Device::Service<Device::Sharing>().Share(
        {Tr("share.message") + link, file.string(), "", Tr("share.message.subject")});
    Send(MessageType::ShareGame_ClickShareButton);
}

} // namespace

void ShareGameController::ShareScreenshot(Rect area) {
    Scheduler::Start(&Player(), CaptureAndShare(area));
}

} // namespace Tavrelo::Game
