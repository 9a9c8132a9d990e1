/*
 * Draws one skin's card and acts on its taps. UpdateContents stores a copy of the view model, and
 * the button, the badge and the tap handlers then work from that copy. A routine started in
 * OnEnable redraws the sale badge several times a second, so that a limited sale counts down
 * without a reload. A tap on the button goes by the skin's state: it buys, explains a festival
 * prize, equips, or does nothing but log.
 */
#include "store/views/skins/SkinStoreItemViewCell.h"

#include "app/rules/Analytics.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ColorUtil.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "framework/Util.h"
#include "state/rules/Player.h"
#include "store/rules/SkinsSaleModel.h"
#include "store/views/SkinStorePage.h"
#include "store/views/StoreParts.h"
#include "ui/alerts/AlertPage.h"
#include "ui/widgets/LocalizedTextFont.h"

namespace Tavrelo::Game {

namespace {

// The badge is redrawn five times a second, so the shown time lags the sale's clock by a fraction
// of a second at most.
constexpr float SALE_CLOCK_SECONDS = 0.2f;
constexpr std::string_view WORN_SKIN_COLOUR = "#9CDD36FF";

// The picture's name joins a prefix for the kind of skin with the last part of the skin's name: a
// dinosaur skin whose name ends in "_01" gives "bg_dinosaur_skin_01". Each skin name therefore
// needs a picture under the matching ending.
Sprite PictureOfSkin(const SkinStoreItemViewModel& skin) {
    const char* prefix = skin.skinType == SkinsType::AmethystTree ? "bg_tree_" : "bg_dinosaur_skin_";
    return StoreParts::Picture(prefix + Split(ToString(skin.order), '_').back());
}

// From one day upwards only whole days are told: 2.7 days gives 2. Below one day the text becomes
// a countdown made from the seconds left.
std::string SaleTimeText(TimeSpan left) {
    return left.TotalDays() >= 1 ? Tr("common.timeticker", int(left.TotalDays()))
                                 : Util::ToCountDownFormatString(left.TotalSeconds());
}

// Closes the alert first, then the shop if it is open. The festival page is opened only when it is
// not already there, so a player who came to the shop from that page returns to it and gets no
// second one.
void LeaveShopForFestival() {
    AlertPage::OnCloseClicked();
    if (Node* shop = UIManager::Instance().GetOpenUI(UIType::SkinStoreCanvas)) {
        shop->Require<SkinStorePage>().OnCloseButtonClicked();
    }
    if (!UIManager::Instance().HasOpenUI(UIType::HalloweenCanvas)) {
        UIManager::Instance().OpenUI(UIType::HalloweenCanvas);
    }
}

void ExplainFestivalPrize() {
    Params params = AlertPage::MakeParams(Tr("common.event"), Tr("common.event.alert.tips"),
                                          AlertPage::ButtonStyle::Single);
    params.Add("LeftText", std::string("OKAY"));
    // The action is a free function and holds no pointer to the cell, so the alert may outlast the
    // card that opened it.
    params.Add("LeftAction", &LeaveShopForFestival);
    AlertPage::Open(std::move(params));
}

} // namespace

LUMFERN_COMPONENT(SkinStoreItemViewCell);

void SkinStoreItemViewCell::OnEnable() {
    CollectionViewCell::OnEnable();
    WhenClicked("content/iconInfo", &SkinStoreItemViewCell::OnClickIconInfoButton);
    WhenClicked("content/bottom", &SkinStoreItemViewCell::OnClickBottom);
    StartRoutine(StoreParts::Every(SALE_CLOCK_SECONDS, [this] { ShowSaleBadge(); }));
}

void SkinStoreItemViewCell::UpdateContents(const std::optional<SkinStoreItemViewModel>& slot) {
    SetActiveAt("content", slot.has_value());
    if (!slot) {
        GetNode().SetName("empty");
        // The badge routine goes on running for an empty slot, so the previous skin's data must
        // not stay behind in the model.
        m_viewModel = {};
        return;
    }
    const SkinStoreItemViewModel& viewModel = *slot;
    // A copy is kept because the badge routine and the tap handlers read the model long after this
    // call, when the caller's slot may be gone.
    m_viewModel = viewModel;
    GetNode().SetName(std::string(ToString(viewModel.order)));
    const bool isWorn = viewModel.skinState == SkinState::Equiping;
    SetSpriteAt("content", Sprite::Load(isWorn ? "kit/card_selected" : "kit/card"));
    SetTextAt("content/NameText", viewModel.skinName);
    SetSpriteAt("content/iconInfo/icon", PictureOfSkin(viewModel));
    SetActiveAt("content/iconInfo/light", isWorn);
    SetActiveAt("content/iconInfo/select_badge", isWorn);
    // The icon and amount are filled in only when there is a reward; otherwise the whole block is
    // hidden and its old contents do not matter.
    SetActiveAt("content/rubyInfo", viewModel.hasReward);
    if (viewModel.hasReward) {
        SetSpriteAt("content/rubyInfo/ruby/icon", DisplayAssets::GetCurrencyIconSprite(viewModel.rewardType));
        SetTextAt("content/rubyInfo/ruby/text", fmt::format("+{}", viewModel.rewardPrice));
    }
    ShowButton();
    // Drawn here as well as by the routine, so that a reused card does not show the last skin's
    // badge until the next tick.
    ShowSaleBadge();
}

// The state is tested before the kind of sale, so a skin that is worn or ready to wear shows a
// word and not its price, whatever its sellType says. Only the remaining skins show a price: as
// plain text for IAP, or as an icon with a number for a game currency.
void SkinStoreItemViewCell::ShowButton() {
    // A price keeps the Latin font; the words take the language's.
    const auto show = [this](const char* face, const std::string& caption, Color colour, bool isForSale) {
        SetSpriteAt("content/bottom", Sprite::Load(face));
        SetActiveAt("content/bottom/buyText", isForSale);
        // The currency price is hidden for each face, and the last branch below turns it on again
        // after this call. Were it not hidden here, a reused card could show two captions at once.
        SetActiveAt("content/bottom/price", false);
        SetActiveAt("content/bottom/stateText", !caption.empty());
        SetTextAt("content/bottom/stateText", caption);
        Child<Text>("content/bottom/stateText").SetColor(colour);
        auto& font = Child<LocalizedTextFont>("content/bottom/stateText");
        font.IsDigitText = isForSale;
        font.UpdateDigitSetting();
    };
    if (m_viewModel.skinState == SkinState::Equiping) {
        show("kit/button_brown", Tr("skinstore.item.equiting"), ColorUtil::HexColor(WORN_SKIN_COLOUR), false);
    } else if (m_viewModel.skinState == SkinState::Placing) {
        show("kit/button_blue", Tr("skinstore.item.equite"), Color::White(), false);
    } else if (m_viewModel.sellType == SkinSaleType::IAP) {
        show("kit/button_green", m_viewModel.IAPPrice, Color::White(), true);
    } else {
        show("kit/button_orange", "", Color::White(), true);
        SetActiveAt("content/bottom/price", true);
        SetSpriteAt("content/bottom/price/Image",
                    DisplayAssets::GetCurrencyIconSprite(m_viewModel.currencyType));
        SetTextAt("content/bottom/price/Text", m_viewModel.currencyPrice.ToString());
    }
}

void SkinStoreItemViewCell::ShowSaleBadge() {
    constexpr const char* BADGE = "content/iconInfo/sell_badge";
    const bool isLimited = m_viewModel.sellState == SkinSaleState::Limited;
    const bool isBest = m_viewModel.sellState == SkinSaleState::Best;
    // The badge needs both a skin that is still for sale and a Limited or Best state. Once the
    // skin is bought the badge goes, even if sellState has not changed.
    SetActiveAt(BADGE, m_viewModel.skinState == SkinState::Selling && (isLimited || isBest));
    if (isBest) {
        SetTextAt(BADGE, Tr("skinstore.item.bestSelling"));
    } else if (isLimited && HasPlayer()) {
        auto& sales = Player().GetUserModel().OnSaleSkins();
        // The entry is looked up before it is read, so the time is written only while the skin is
        // in the player's list of sales.
        if (sales.contains(Skin())) {
            SetTextAt(BADGE, Tr("skinstore.item.flashSales", SaleTimeText(sales[Skin()]->onSellTime)));
        }
    }
}

// The message carries the skin together with the world position of the card's tip point, the two
// things that a tip bubble needs to fill and place itself.
void SkinStoreItemViewCell::OnClickIconInfoButton() {
    Send(MessageType::SkinStore_ShowItemTipAlert,
         {{"viewModel", m_viewModel}, {"position", Child("content/tipPoint").WorldPosition()}});
}

void SkinStoreItemViewCell::OnClickBottom() {
    if (m_viewModel.skinState == SkinState::Selling) {
        OnClickSellingItem();
    } else if (m_viewModel.skinState == SkinState::Placing) {
        OnClickPlacingItem();
    } else {
        Log::Info("点击使用中物品");
    }
}

void SkinStoreItemViewCell::OnClickPlacingItem() {
    SkinShelf::Equip(m_viewModel.skinType, Skin(), this);
}

void SkinStoreItemViewCell::OnClickSellingItem() {
    // Both events are logged before the festival check, so they count taps on the buy button and
    // not purchases: a tap on a festival prize is logged too.
    Analytics::LogEventWithAppsFlyer("purchase_intended");
    Analytics::LogEventWithAppsFlyer("purchase_clicked");
    if (SkinShelf::IsFestivalPrize(Skin())) {
        ExplainFestivalPrize();
    } else {
        Player().BuySkins(Skin());
    }
}

} // namespace Tavrelo::Game
