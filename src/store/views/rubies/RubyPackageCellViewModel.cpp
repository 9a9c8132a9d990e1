/*
 * Turns the released products into ruby packages for the shop, keeping their order and leaving out
 * skins and the generator.
 */
#include "store/views/rubies/RubyPackageCellViewModel.h"

#include "state/rules/Player.h"

namespace Tavrelo::Game {

namespace {

RubyPackageFlagType FlagOfPackage(const IAPProduct& product) {
    // A package carries one flag only: a first buy wins over best value, and best value over
    // popular.
    if (product.productCategory == IAPProductCategory::VirtualCurrency_FirstBuy) {
        return RubyPackageFlagType::FirstBuy;
    }
    if (product.isBastValued) {
        return RubyPackageFlagType::BestValue;
    }
    return product.isPopular ? RubyPackageFlagType::Popular : RubyPackageFlagType::None;
}

} // namespace

std::vector<RubyPackageCellViewModel> RubyPackageCellViewModel::OnSale() {
    constexpr std::array PICTURES{1, 2, 7, 8, 3, 9};
    std::vector<RubyPackageCellViewModel> packages;
    for (const IAPProduct& product : Player().GetReleasedIAPProducts()) {
        if (product.productCategory != IAPProductCategory::Skins &&
            product.productCategory != IAPProductCategory::PurplegemGenerator) {
            // The picture follows the place among the packages kept, so skipped products use none
            // up. The third package gets icon_gem_07_pay.png; from the seventh on, each gets
            // icon_gem_01_pay.png.
            const int picture = packages.size() < PICTURES.size() ? PICTURES[packages.size()] : PICTURES[0];
            packages.push_back(
                {product, fmt::format("icon_gem_{:02}_pay.png", picture), FlagOfPackage(product)});
        }
    }
    return packages;
}

} // namespace Tavrelo::Game
