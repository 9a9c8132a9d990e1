/*
 * Fills an alert of two buttons with texts, actions and an optional reward. Everything is read
 * from the parameters in SetUIParams, and nothing is kept in the page. The reward panel depends on
 * "CurrencyType" alone: the count is read only when the currency is known.
 */
#include "ui/alerts/RewardAlertPage.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "framework/UIManager.h"
#include "state/rules/DisplayAssets.h"
#include "state/views/HomeSoil.h"
#include "ui/alerts/AlertParts.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(RewardAlertPage);

void RewardAlertPage::Open(Params params) {
    UIManager::Instance().OpenUI(UIType::RewardAlertCanvas, std::move(params));
}

void RewardAlertPage::OnCloseClicked() {
    UIManager::Instance().CloseUI(UIType::RewardAlertCanvas);
}

void RewardAlertPage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    const Node& content = Child("root/bg_alert/TitleDetailAlert");
    AlertParts::SetText(content.Child("Title"), params, "Title");
    AlertParts::SetText(content.Child("Detail"), params, "Detail");
    AlertParts::SetButton(content.Child("ButtonBar/LeftButton"), params, "LeftText", "LeftAction");
    AlertParts::SetButton(content.Child("ButtonBar/RightButton"), params, "RightText", "RightAction");

    Node& reward = content.Child("ButtonBar/RewardInfo");
    const Value* given = params.Lookup("CurrencyType");
    // An absent currency and a value of another type both end as nullopt. AlertParts::Read would
    // not do here, since its default could not be told apart from a currency that was really
    // given.
    const std::optional<CurrencyType> type = given ? given->TryAs<CurrencyType>() : std::nullopt;
    // Set in both directions, so the panel's state does not depend on how the template was left.
    reward.SetActive(type.has_value());
    if (type) {
        // A reward in any other currency is drawn as energy.
        const Sprite icon = DisplayAssets::GetCurrencyIconSprite(*type);
        reward.Child<Image>("Icon/Image")
            .SetSprite(icon ? icon : Sprite::Load("ui_common_sheets/icon_energy"));
        AlertParts::SetGain(reward.Child("Text"), params, "CurrencyCount");
    }
    LayHomeSoil(Child<Framework::AlphaChannelSplitableImage>("root/bg_alert"));
}

} // namespace Tavrelo::Game
