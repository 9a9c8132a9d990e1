/*
 * Runs the tracking step's action before returning, and hands the consent request with its
 * completion to the device's form service.
 */
#include "app/rules/AdConsent.h"

#include "device/ConsentForm.h"

namespace Tavrelo::Game {

void AttController::CheckAttAlertPageDisplay(const std::function<void()>& action) {
    action();
}

void NativeUMPWrapper::RequestUMP(std::function<void()> onComplete) {
    Device::Service<Device::ConsentForm>().Request(std::move(onComplete));
}

} // namespace Tavrelo::Game
