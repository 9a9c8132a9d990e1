/*
 * Writes a ruby price on the button, in faint black if the player can pay it and in orange if not.
 * The balance is read only during the call, so a later change needs another ShowPrice.
 */
#include "home/views/cell/PlantRubyBoostButton.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "framework/ColorUtil.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(PlantRubyBoostButton);

void PlantRubyBoostButton::ShowPrice(int rubies) {
    const bool isAffordable = Player().AffordSpendCurrency(CurrencyType::Ruby, rubies);
    Text& price = Child<Text>("PriceText");
    price.SetText(std::to_string(rubies));
    price.SetColor(isAffordable ? ColorUtil::ColorWithAlpha(Color::Black(), 0.5f)
                                : ColorUtil::HexColor("#e17032"));
}

} // namespace Tavrelo::Game
