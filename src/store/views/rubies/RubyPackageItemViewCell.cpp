/*
 * Fills one ruby package card from its view model, or blanks the card when the slot holds none. A
 * filled slot takes its texts, picture, flags and buy action from the same package in one pass. A
 * tap on the button hands the product id to the player's IAP controller, and nothing in the cell
 * changes as a result of the tap.
 */
#include "store/views/rubies/RubyPackageItemViewCell.h"

#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "state/rules/Player.h"
#include "store/rules/IAPCtrl.h"
#include "store/views/StoreParts.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(RubyPackageItemViewCell).Field("buyButton", &RubyPackageItemViewCell::buyButton);

void RubyPackageItemViewCell::UpdateContents(const std::optional<RubyPackageCellViewModel>& slot) {
    using enum RubyPackageFlagType;
    SetActiveAt("content", slot.has_value());
    if (!slot) {
        GetNode().SetName("empty");
        return;
    }
    const RubyPackageCellViewModel& package = *slot;
    const IAPProduct& product = package.anIAPProduct;
    // The node takes the last dotted part of the product id as its name: "shop.rubies.small" gives
    // "small".
    GetNode().SetName(Split(product.productId, '.').back());
    SetTextAt("content/NameText", product.GetFriendlyProductTitle());
    SetSpriteAt("content/iconInfo/icon", StoreParts::Picture(package.iconName));
    SetActiveAt("content/iconInfo/flag/starterPack", package.flagType == FirstBuy);
    SetActiveAt("content/iconInfo/flag/popular", package.flagType == Popular);
    SetActiveAt("content/iconInfo/flag/bestValue", package.flagType == BestValue);
    SetActiveAt("content/iconInfo/light_spine", package.flagType == BestValue);

    // The quantity may hold two amounts joined by a dot: "100.120" gives 100 for the
    // struck-through text and 120 for the main one. With any other number of parts the whole
    // string is shown and the struck-through text is cleared.
    const std::vector<std::string> amounts = Split(product.GetFriendlyProductQuantityOnSaleString(), '.');
    const bool struck = amounts.size() == 2;
    SetTextAt("content/rubyInfo/ruby/text",
              struck ? amounts[1] : product.GetFriendlyProductQuantityOnSaleString());
    SetTextAt("content/rubyInfo/ruby/text_strikethrough", struck ? amounts[0] : "");
    SetActiveAt("content/rubyInfo/ruby/text_strikethrough", package.flagType == FirstBuy);

    SetTextAt("content/bottom/priceText", product.GetFriendlyProductPriceString());
    // The id is copied into the callback, because `product` refers to the caller's slot, which
    // need not outlive this call.
    WhenClicked(buyButton, [id = product.productId] { Player().IAPController().BuyProductID(id); });
}

} // namespace Tavrelo::Game
