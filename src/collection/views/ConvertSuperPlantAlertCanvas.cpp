/*
 * Shows a plain notice over the home soil background. The go button, the close button and the back
 * action all just close the page.
 */
#include "collection/views/ConvertSuperPlantAlertCanvas.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "state/views/HomeSoil.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(ConvertSuperPlantAlertCanvas);

BasePage::Navigations ConvertSuperPlantAlertCanvas::GetNavigations() {
    return {[this] { ClosePage(); }};
}

void ConvertSuperPlantAlertCanvas::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    LayHomeSoil(Child<AlphaChannelSplitableImage>("root/bg_alert"));
}

void ConvertSuperPlantAlertCanvas::OnCreate() {
    // Both buttons are wired once, on creation, and neither leads anywhere further.
    for (const char* button : {"root/bg_alert/contents/con_buttons/GoButton", "root/bg_alert/btn_close"}) {
        WhenClicked(button, [this] { ClosePage(); });
    }
}

} // namespace Tavrelo::Game
