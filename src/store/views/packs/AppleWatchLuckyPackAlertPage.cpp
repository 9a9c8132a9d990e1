/*
 * Shows how many gifts of each level are waiting and opens the next ones on each press. The counts
 * come from LuckyPacks and the total from AppContext, so nothing is kept in the page and
 * UpdateContent can be called again after each change. The parameters play no part in the counts,
 * which is why OnEnable can fill them in.
 */
#include "store/views/packs/AppleWatchLuckyPackAlertPage.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/LocalizationService.h"
#include "state/rules/CustomDouble.h"
#include "store/rules/LuckyPacks.h"
#include "store/views/StoreParts.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"
#include "worlds/rules/WorldConfigDatabase.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(AppleWatchLuckyPackAlertPage);

void AppleWatchLuckyPackAlertPage::OnEnable() {
    BasePage::OnEnable();
    WhenClicked("root/bg_alert/detailAlert/LeftButton", &AppleWatchLuckyPackAlertPage::OnClickSubmit);
    UpdateContent();
}

void AppleWatchLuckyPackAlertPage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    StoreParts::ShowHomeSoil(Child<AlphaChannelSplitableImage>("root/bg_alert"));
}

void AppleWatchLuckyPackAlertPage::UpdateContent() {
    // Both ends are included, and the level is part of the node's path, so the page needs one pack
    // node for each level in this range.
    for (int level = LuckyPacks::ENERGY_LEVEL; level <= LuckyPacks::HIGHEST_LEVEL; ++level) {
        SetTextAt(fmt::format("root/bg_alert/detailAlert/packs/pack_{}/count", level),
                  fmt::format(" +{}", CustomDouble(LuckyPacks::Waiting(level))));
    }
    SetTextAt("root/bg_alert/detailAlert/Detail",
              Tr("alert.applewatch.lucky.pack.desc", AppContext::Instance().TotalLuckPacksCount()));
}

// With nothing to open the press does nothing; the back action still closes the alert.
void AppleWatchLuckyPackAlertPage::OnClickSubmit() {
    if (!LuckyPacks::OpenNext()) {
        return;
    }
    // The total is read after the opening: if gifts remain the counts are renewed for the next
    // press, otherwise the page closes.
    if (AppContext::Instance().TotalLuckPacksCount() > 0) {
        UpdateContent();
    } else {
        ClosePage();
    }
}

} // namespace Tavrelo::Game
