/*
 * Adds a line to the dinosaur tab that tells how long the collecting lasts. The line is redrawn
 * with the totals on each reload, and once a second in between so that a free try counts down. The
 * end of the free try forces a full reload.
 */
#include "store/views/skins/ZavirovaVkinsContentView.h"

#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/Util.h"
#include "state/rules/Player.h"
#include "store/rules/SkinsController.h"
#include "store/views/StoreParts.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(ZavirovaVkinsContentView);

void ZavirovaVkinsContentView::OnEnable() {
    SkinsContentView::OnEnable();
    Subscribe(MessageType::CollectAllButtonFreeTry_End, this, [this] { ForceReloadData(); });
    StartRoutine(StoreParts::Every(1, [this] { ShowCollectTime(); }));
}

void ZavirovaVkinsContentView::UpdateComponent() {
    SkinsContentView::UpdateComponent();
    // The base draws the totals, so this override must keep calling it.
    ShowCollectTime();
}

// The skin's activity is tested before the timer: without Zeveradu_01 active the line shows a
// fixed phrase even if the timer runs. With it active, a running free try shows the time left, and
// otherwise the duration is for ever.
void ZavirovaVkinsContentView::ShowCollectTime() {
    std::string duration = Tr("skinstore.tips.timeForver");
    if (!SkinsController::Instance().IsSkinActivity(SkinsRef::Zeveradu_01)) {
        duration = Tr("skinstore.zeveradu.effective");
    } else if (Player().IsRunning_CollectAllButtonFreeTryTimer()) {
        duration = Util::ToCountDownFormatString(
            Player().GetUserModel().collectAllCurrencyButton_FreeTry_RemainSeconds);
    }
    SetTextAt("info/openInfo/collectTimeText", Tr("skinstore.zavirovav.property.time", duration));
}

} // namespace Tavrelo::Game
