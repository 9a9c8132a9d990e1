/*
 * Starts a due upload and reports its outcome on a button. HandleUploadData sets the status and
 * calls MemberUpdate; a success or failure message then starts a routine that records the result,
 * swaps the sprites and, after a short wait, settles whether the button stays. The status also
 * guards the click, so only a failed upload can be retried.
 */
#include "home/views/HomeUploadButton.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "home/views/HomePage.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomeUploadButton);

namespace {

const std::string UPLOAD_BUTTON = "root/move_root/ui_root_front/UploadDataButton";
constexpr float UPLOAD_RESULT_SECONDS = 0.3f;

} // namespace

void HomeUploadButton::OnEnable() {
    Subscribe(MessageType::Model_LoginFlow_MemberUpdateSuccessed, this,
              &HomeUploadButton::OnMemberUpdateSuccessed);
    Subscribe(MessageType::Model_LoginFlow_MemberUpdateFailed, this, &HomeUploadButton::OnMemberUpdateFailed);
    WhenClicked(UPLOAD_BUTTON, &HomeUploadButton::OnUploadDataButtonClicked);
}

void HomeUploadButton::HandleUploadData() {
    const bool isDue = Player().IsNeededUploadData();
    ShowButton(isDue);
    if (isDue) {
        // Set before the call, so that a result arriving during it isn't overwritten by Uploading.
        m_UploadDataButtonStauts = UploadDataButtonStatus::Uploading;
        AppContext::Instance().MemberUpdate(false);
    }
}

void HomeUploadButton::OnUploadDataButtonClicked() {
    // Taps during an upload or after a success are ignored, which keeps a second upload from being
    // started here.
    if (m_UploadDataButtonStauts == UploadDataButtonStatus::UploadFailed) {
        HandleUploadData();
    }
}

Routine HomeUploadButton::UpdateUploadDataButton(bool isSuccess) {
    m_UploadDataButtonStauts =
        isSuccess ? UploadDataButtonStatus::UploadSuccessed : UploadDataButtonStatus::UploadFailed;
    SetSpriteAt(UPLOAD_BUTTON + "/UploadImage",
                Sprite::Load(isSuccess ? "ui_common_sheets/bg_upload_game_01"
                                       : "ui_common_sheets/bg_upload_game_02"));
    SetSpriteAt(UPLOAD_BUTTON + "/ProgressImage",
                Sprite::Load(isSuccess ? "ui_common_sheets/bg_progress_game_02"
                                       : "ui_common_sheets/bg_progress_game_01"));
    co_await Seconds(UPLOAD_RESULT_SECONDS);
    // After the pause a success hides the button, while a failure leaves it up for a retry.
    ShowButton(!isSuccess);
}

void HomeUploadButton::ShowButton(bool show) {
    // The task button is looked at only when this runs; a later change to it doesn't update this
    // button by itself.
    SetActiveAt(UPLOAD_BUTTON, show && !Page().UIRootFront().Child("tutorialtask_button").ActiveInScene());
}

} // namespace Tavrelo::Game
