#include "collection/views/ConvertSuperPlantAlertCanvas.h"

#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(ConvertSuperPlantAlertCanvas);

BasePage::Navigations ConvertSuperPlantAlertCanvas::GetNavigations() {
    return {[this] { ClosePage(); }};
}

void ConvertSuperPlantAlertCanvas::OnCreate() {
    for (const char* button : {"root/bg_alert/contents/con_buttons/GoButton", "root/bg_alert/btn_close"}) {
        WhenClicked(button, [this] { ClosePage(); });
    }
}

} // namespace Tavrelo::Game
