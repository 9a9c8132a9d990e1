/*
 * Shows energy, gem and ruby costs on a button whose face follows the page type. UpdateComponents
 * sends each currency through ShowCost, which finds its panels by name. Colours are separate:
 * MarkUnaffordable sets them and needs the same price that is shown.
 */
#include "state/views/CommonUpdateButton.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {
namespace {

constexpr std::string_view FREE_COST = "FREE";

const char* CostButtonFace(CommonUpdateButton::PageType type) {
    switch (type) {
    case CommonUpdateButton::PageType::Dish:
        return "ui_dish_sheets/btn_blue";
    case CommonUpdateButton::PageType::Warehouse:
        return "ui_warehouse_sheets/btn_brown_l";
    default:
        return "ui_common_sheets/btn_green_l";
    }
}

} // namespace

LUMFERN_COMPONENT(CommonUpdateButton);

CommonUpdateButton& CommonUpdateButton::PlacedIn(Node& holder) {
    for (Node* child : holder.ChildSpan()) {
        // Looks only at the holder's direct children, so repeated calls return the same button and
        // do not stack new ones.
        if (auto* button = child->Get<CommonUpdateButton>()) {
            return *button;
        }
    }
    Node& button = AppContext::CommonUpdateButtonPrefab().Instantiate(&holder);
    button.SetName("CommonUpdateButton");
    button.SetLocalScale(1);
    button.SetLocalPosition({0, 0});
    return button.Require<CommonUpdateButton>();
}

void CommonUpdateButton::UpdateComponents(PageType type, CustomDouble energyCost, CustomDouble gemCost,
                                          CustomDouble rubyCost, bool showFreeEnergy, bool showFreeRuby) {
    ShowCost("energy", type, energyCost, showFreeEnergy);
    // Gems are never shown as free, so a gem cost of 0 is hidden.
    ShowCost("gem", type, gemCost, false);
    ShowCost("ruby", type, rubyCost, showFreeRuby);
    if (Image* face = GetNode().Get<Image>()) {
        face->SetSprite(Sprite::Load(CostButtonFace(type)));
    }
}

void CommonUpdateButton::UpdateComponents(PageType type, const CurrencyPriceModel& price, bool showFreeEnergy,
                                          bool showFreeRuby) {
    UpdateComponents(type, price[CurrencyType::Energy], price[CurrencyType::Purplegem],
                     price[CurrencyType::Ruby], showFreeEnergy, showFreeRuby);
}

void CommonUpdateButton::MarkUnaffordable(const CurrencyPriceModel& price) {
    const auto mark = [&price](Text& label, CurrencyType type) {
        // Both outcomes set a colour, so a cost that has become payable turns white again.
        MarkCost(label, Player().AffordSpendCurrency(type, price[type]));
    };
    mark(EnergyCost(), CurrencyType::Energy);
    mark(GemCost(), CurrencyType::Purplegem);
    mark(rubyText(), CurrencyType::Ruby);
}

void CommonUpdateButton::MarkCost(Text& label, bool isAffordable) {
    label.SetColor(isAffordable ? Color::White() : Color::FromRgb(0xe17032));
    // Orange needs a pale edge to be read on a green button.
    label.SetOutlineColor(Color::FromRgb(isAffordable ? 0x3b2a20 : 0xfff4dc));
}

void CommonUpdateButton::DisableRubyIcon() {
    Panel("ruby", "icon").SetActive(false);
    // The amount is centred because the icon no longer stands beside it.
    rubyText().SetAlignment(Alignment::Center);
}

Node& CommonUpdateButton::Panel(std::string_view currency, std::string_view part) const {
    // For "ruby" and "cost" the path is "ContentPanel/ruby_cost_panel"; the template's nodes must
    // keep this pattern.
    return GetNode().Child(fmt::format("ContentPanel/{}_{}_panel", currency, part));
}

Text& CommonUpdateButton::CostLabel(std::string_view currency) const {
    return Panel(currency, "cost").Child<Text>("Text");
}

void CommonUpdateButton::ShowCost(std::string_view currency, PageType type, CustomDouble cost,
                                  bool showFree) {
    // A cost of 0 is hidden without showFree and reads "FREE" with it. A cost of 5 shows as "5"
    // either way.
    const bool isShown = cost > 0 || showFree;
    Panel(currency, "icon").SetActive(isShown);
    Panel(currency, "cost").SetActive(isShown);
    if (type == PageType::ADAlert || type == PageType::Compenstate) {
        // Gains get a plus and never the free text: 0 with showFree reads "+0".
        CostLabel(currency).SetText(fmt::format("+{}", cost));
    } else {
        CostLabel(currency).SetText(cost == 0 ? std::string(FREE_COST) : cost.ToString());
    }
}

} // namespace Tavrelo::Game
