/*
 * Shows one offer and keeps its countdown going until it is bought, closed or run out. SetUIParams
 * looks the offer up by its id and fills the page, while a routine started in OnEnable renews the
 * time each second. A purchase is only begun here; its outcome comes back as a message, which
 * closes the page on success and refills it on failure.
 */
#include "store/views/offers/RandomPackAlertPage.h"

#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "store/rules/RandomPackConfig.h"
#include "store/rules/RandomPackController.h"
#include "store/rules/RandomPackModel.h"
#include "store/views/StoreParts.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(RandomPackAlertPage);

void RandomPackAlertPage::OnEnable() {
    BasePage::OnEnable();
    WhenClicked("root/content/btn_close", &RandomPackAlertPage::OnCloseButtonClicked);
    WhenClicked("root/content/btn", &RandomPackAlertPage::OnBuyBtnClick);
    Subscribe(MessageType::Model_IAP_BuyProduct_Success, this, &RandomPackAlertPage::OnBuyProductSuccess);
    Subscribe(MessageType::Model_IAP_BuyProduct_Fail, this, &RandomPackAlertPage::OnBuyProductFailed);
    // A tick that comes before SetUIParams has set the offer does nothing, because IsPaused is
    // true without one.
    StartRoutine(StoreParts::Every(1, [this] { UpdateLeftTime(); }));
}

void RandomPackAlertPage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    StoreParts::ShowHomeSoil(Child<AlphaChannelSplitableImage>("root/content/bg"));
    const auto& offers = Player().GetUserModel().randomPackModel;
    // Without an offer list or a matching chest the offer is null, and UpdateContent closes the
    // page.
    m_countdown.offer = offers ? offers->FindChest(params.Get<std::string>("PackId")) : nullptr;
    UpdateContent();
}

void RandomPackAlertPage::UpdateContent() {
    const RandomPackConfig* config = m_countdown.offer ? m_countdown.offer->GetConfig() : nullptr;
    if (!config) {
        ClosePage();
        return;
    }
    const std::vector<IAPProduct> products = Player().GetReleasedRandomPack(*config);
    SetSpriteAt("root/content/icon", Sprite::Load("ui_event_sheets/" + config->iconLarge));
    // The config holds the share still to be paid: 30 is shown as -70%.
    SetTextAt("root/content/info/discount", fmt::format("-{}%", 100 - config->discount));
    // The first product gives the price to pay and the last the text beside it; with a single
    // product both are the same.
    SetTextAt("root/content/btn/price", products.front().GetFriendlyProductPriceString());
    SetTextAt("root/content/btn/row", products.back().GetFriendlyProductPriceString());
    StoreParts::ShowRewards(Child<ListViewCtrl>("root/content/rewards"), config->rewards,
                            {.valueFormat = "  +{}", .fontSize = 64, .fontColor = "#8DD342"});
    UpdateLeftTime();
}

void RandomPackAlertPage::UpdateLeftTime() {
    // While this pack's purchase is pending the page neither counts down nor closes, even if the
    // time runs out meanwhile.
    if (m_countdown.IsPaused()) {
        return;
    }
    if (m_countdown.HasRunOut()) {
        // Has the player's offers refreshed before the page goes, so that the expired one is dealt
        // with even if no chest is on screen.
        Player().CheckRandomPackRefresh();
        ClosePage();
    } else {
        SetTextAt("root/content/info/time", m_countdown.TimeText());
    }
}

void RandomPackAlertPage::OnBuyBtnClick() {
    Player().GetRandomPackController().BeginPurchase(m_countdown.offer->packId);
}

} // namespace Tavrelo::Game
