/*
 * Runs the base popup's whole setup first and then puts its own ribbon text and sound on top,
 * because the base may already have set that ribbon.
 */
#include "home/views/popups/CollectNewFailPlantPopupPage.h"

#include "engine/scene/Registry.h"
#include "framework/AudioManager.h"
#include "framework/LocalizationService.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(CollectNewFailPlantPopupPage);

void CollectNewFailPlantPopupPage::SetUIParams(const Params& params) {
    CollectNewPlantPopupPage::SetUIParams(params);
    SetTextAt("root/ribbon/Text", Tr("home.popup.failcollection"));
    AudioManager::Instance().PlayAudio(AudioType::CompleteConsume);
}

} // namespace Tavrelo::Game
