#pragma once

#include "home/views/HomePart.h"

namespace Tavrelo::Game {

// Starts the upload of the garden when one is due, and shows its result on a button that retries a failure.
// The button shares its place with the task button, and gives way to it.
class HomeUploadButton : public HomePart {
public:
    enum class UploadDataButtonStatus { None, Uploading, UploadFailed, UploadSuccessed };

    void HandleUploadData();

protected:
    void OnEnable() override;

private:
    void OnUploadDataButtonClicked();
    void OnMemberUpdateSuccessed() { StartRoutine(UpdateUploadDataButton(true)); }
    void OnMemberUpdateFailed() { StartRoutine(UpdateUploadDataButton(false)); }
    Routine UpdateUploadDataButton(bool isSuccess);
    void ShowButton(bool show);

    UploadDataButtonStatus m_UploadDataButtonStauts = UploadDataButtonStatus::None;
};

} // namespace Tavrelo::Game
