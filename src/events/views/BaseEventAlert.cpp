/*
 * Gives the events' dialogs a single way out: the close button and the back navigation both end in
 * the virtual OnCloseButtonClicked, so a subclass that overrides it changes both.
 */
#include "events/views/BaseEventAlert.h"

#include "app/rules/AppContext.h"
#include "framework/AssetManager.h"
#include "state/views/HomeSoil.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {

BasePage::Navigations BaseEventAlert::GetNavigations() {
    return {[this] { OnCloseButtonClicked(); }};
}

void BaseEventAlert::OnCreate() {
    BasePage::OnCreate();
    WhenClicked("root/bg_alert/btn_close", &BaseEventAlert::OnCloseButtonClicked);
}

void BaseEventAlert::LaySoilBackground() {
    LayHomeSoil(Child<AlphaChannelSplitableImage>("root/bg_alert"));
}

} // namespace Tavrelo::Game
