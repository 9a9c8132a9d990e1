/*
 * Flashes the button's light in an endless routine. News of a ruby video starts it; a dismissed
 * video, or a tap handled by CurrencyButton, ends it once no video is left.
 */
#include "state/views/RubybuttonMsgHandler.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "store/rules/AdController.h"

namespace Tavrelo::Game {
namespace {

// Flashes start at 0, 2 and 4 seconds and the next round at 36.
constexpr float SECONDS_AFTER_FLASHES[] = {2, 2, 32};

} // namespace

LUMFERN_COMPONENT(RubybuttonMsgHandler);

void RubybuttonMsgHandler::OnEnable() {
    Subscribe(MessageType::New_Ruby_Ads_Produced, this, &RubybuttonMsgHandler::StartLighting);
    Subscribe(MessageType::View_Ads_Dismissed, this, &RubybuttonMsgHandler::StopLighting);
}

void RubybuttonMsgHandler::StartLighting() {
    // A second routine would flash out of step, and its handle would replace the one StopLighting
    // needs.
    if (!m_flashing.IsRunning()) {
        m_flashing = StartRoutine(Flash());
    }
}

void RubybuttonMsgHandler::StopLighting() {
    const AdController* ads = Player().adController();
    if (!ads || !ads->HasAd()) {
        m_flashing.Stop();
        // Stopping the routine only prevents further flashes; this replaces a clip that is still
        // playing.
        Child<ClipPlayer>("light").Play("no move", true);
    }
}

Routine RubybuttonMsgHandler::Flash() {
    while (true) {
        for (const float pause : SECONDS_AFTER_FLASHES) {
            Child<ClipPlayer>("light").Play("light", false);
            co_await Seconds(pause);
        }
    }
}

} // namespace Tavrelo::Game
