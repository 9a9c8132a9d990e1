#include "store/views/rubies/RubyPackageItemViewCell.h"

#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "state/rules/Player.h"
#include "store/rules/IAPCtrl.h"
#include "store/views/StoreParts.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(RubyPackageItemViewCell).Field("buyButton", &RubyPackageItemViewCell::buyButton);

void RubyPackageItemViewCell::UpdateContents(const RubyPackageCellViewModel& package) {
    using enum RubyPackageFlagType;
    const IAPProduct& product = package.anIAPProduct;
    GetNode().SetName(Split(product.productId, '.').back());
    SetTextAt("content/NameText", product.GetFriendlyProductTitle());
    SetSpriteAt("content/iconInfo/icon", StoreParts::Picture(package.iconName));
    SetActiveAt("content/iconInfo/flag/starterPack", package.flagType == FirstBuy);
    SetActiveAt("content/iconInfo/flag/popular", package.flagType == Popular);
    SetActiveAt("content/iconInfo/flag/bestValue", package.flagType == BestValue);
    SetActiveAt("content/iconInfo/light_spine", package.flagType == BestValue);

    const std::vector<std::string> amounts = Split(product.GetFriendlyProductQuantityOnSaleString(), '.');
    SetTextAt("content/rubyInfo/ruby/text", amounts.back());
    SetTextAt("content/rubyInfo/ruby/text_strikethrough", amounts.front());
    SetActiveAt("content/rubyInfo/ruby/text_strikethrough", package.flagType == FirstBuy);

    SetTextAt("content/bottom/priceText", product.GetFriendlyProductPriceString());
    WhenClicked(buyButton, [id = product.productId] { Player().IAPController().BuyProductID(id); });
}

} // namespace Tavrelo::Game
