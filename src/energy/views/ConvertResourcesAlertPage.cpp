/*
 * Lets the player dismiss the hint or follow it to the energy page, and shows a jar filled to the
 * container's current level. The jar is set once, on creation, so it doesn't follow later changes
 * of the steps.
 */
#include "energy/views/ConvertResourcesAlertPage.h"

#include "energy/rules/StepOffers.h"
#include "energy/views/StepsJarView.h"
#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "state/views/HomeSoil.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(ConvertResourcesAlertPage);

// Leads to the same handler as the close button, so both ways out behave alike.
BasePage::Navigations ConvertResourcesAlertPage::GetNavigations() {
    return {[this] { OnCloseButtonClicked(); }};
}

void ConvertResourcesAlertPage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    LayHomeSoil(Child<AlphaChannelSplitableImage>("root/bg_alert"));
}

void ConvertResourcesAlertPage::OnCreate() {
    WhenClicked("root/bg_alert/btn_close", &ConvertResourcesAlertPage::OnCloseButtonClicked);
    WhenClicked("root/bg_alert/contents/con_buttons/ConvertButton",
                &ConvertResourcesAlertPage::OnConvertButtonClicked);
    Child<StepsJarView>("root/bg_alert/contents/picture/jar").SetFill(StepOffers::Fullness());
}

void ConvertResourcesAlertPage::OnConvertButtonClicked() {
    // The hint closes before the message asks for the next page.
    ClosePage();
    Send(MessageType::OpenUI, {{"tag", "EnergyBarButton"}, {"isTutorial", false}});
}

} // namespace Tavrelo::Game
