/*
 * Fills in the tree's tip and keeps its countdown going. The texts are written on enabling, so
 * ShowTipAlert only has to activate the node and move its content to the tree.
 */
#include "home/views/generators/HomePurplegemCollectTipAlertView.h"

#include "engine/scene/Registry.h"
#include "framework/UIManager.h"
#include "framework/Util.h"
#include "state/rules/Player.h"
#include "state/rules/PlayerUtil.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomePurplegemCollectTipAlertView);

void HomePurplegemCollectTipAlertView::ShowTipAlert(Vec2 worldPosition) {
    GetNode().SetActive(true);
    // Only the content is moved; the node itself stays where it is.
    Child("root").SetWorldPosition(worldPosition);
}

void HomePurplegemCollectTipAlertView::OnEnable() {
    WhenClicked("root/content/content/Shop/Button", &HomePurplegemCollectTipAlertView::OnShopButtonClicked);
    SetTextAt("root/content/content/DescBg/rate/image/rate",
              Util::GetCurrencyPriceToString(
                  CurrencyType::Purplegem, Player().GetCurrencyCountEachGenerator(SkinsType::AmethystTree)));
    StartRoutine(CountDown());
}

Routine HomePurplegemCollectTipAlertView::CountDown() {
    // Asked again after each wait, so the loop ends by itself once the player is gone. Reading
    // every 0.8 seconds, a little faster than the seconds pass, normally keeps the countdown from
    // skipping one.
    while (HasPlayer()) {
        SetTextAt("root/content/content/DescBg/time/time",
                  Util::ToCountDownFormatString(Player().GetUserModel().collectNextPurplegem_RemainSeconds));
        co_await Seconds(0.8f);
    }
}

void HomePurplegemCollectTipAlertView::OnShopButtonClicked() {
    constexpr int TREE_TAB = 2;
    HideTipAlert();
    UIManager::Instance().OpenUI(UIType::SkinStoreCanvas, {{"tagIndex", TREE_TAB}});
}

} // namespace Tavrelo::Game
