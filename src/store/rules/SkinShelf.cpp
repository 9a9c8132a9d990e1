/*
 * Builds the shop's list of skins for the current player. List takes candidate ids in display
 * order, drops those of the other type and those neither owned nor on sale, and turns each
 * remaining config into a view model with its state, prices and yields. Ownership comes from
 * SkinsController, while the worn skins and the festivals come from the user model. The view
 * models are copies made for one call, so the list has to be built again after a change, which
 * ChangeMessage identifies by type.
 */
#include "store/rules/SkinShelf.h"

#include "app/rules/APIManager.h"
#include "events/rules/FestivalModel.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "store/rules/SkinsConfigDatabase.h"
#include "store/rules/SkinsController.h"

namespace Tavrelo::Game {

namespace {

bool IsSkinOwned(SkinsRef id) {
    return SkinsController::Instance().IsSkinActivity(id);
}

// A festival without an entry in the map matches no skin.
bool IsSkinOfFestival(SkinsRef id, Festivals festival) {
    const auto found = SkinsConfigDatabase::FESTIVALS_TO_SKIN.find(festival);
    return found != SkinsConfigDatabase::FESTIVALS_TO_SKIN.end() && found->second == id;
}

std::vector<SkinsRef> AllSkins() {
    const auto all = EnumValues<SkinsRef>();
    return {all.begin(), all.end()};
}

std::vector<SkinsRef> DinosaurCandidates() {
    using enum SkinsRef;
    std::vector<SkinsRef> skins;
    if (APIManager::IsChinaModify()) {
        // Nothing is sold for money here, so a festival's skin shows only once it has been won.
        skins = {Zeveradu_01, Zeveradu_04};
        std::ranges::copy_if(
            std::array{Zeveradu_14, Zeveradu_15, Zeveradu_16, Zeveradu_17, Zeveradu_18, Zeveradu_19},
            std::back_inserter(skins), IsSkinOwned);
    } else {
        // Holds the trees too; List removes them by type.
        skins = AllSkins();
        // The coming festival's skin waits for its festival, even for a player who has it.
        std::erase_if(skins, [](SkinsRef id) {
            return id == Zeveradu_20 || IsSkinOfFestival(id, Player().GetUserModel().NextFestival);
        });
    }
    // Put in second place, which needs a list that is not empty. Both branches above leave this id
    // out, so it cannot appear twice.
    if (Player().CheckUnlockZeveradu20()) {
        skins.insert(skins.begin() + 1, Zeveradu_20);
    }
    return skins;
}

// The other trees only add to one of the two whole ones.
std::vector<SkinsRef> TreeCandidates() {
    // Until one of these is owned, just the two are offered. After that every id is returned, and
    // List drops the dinosaurs.
    const std::vector<SkinsRef> wholeTrees{SkinsRef::AmethystTree_01, SkinsRef::AmethystTree_07};
    return std::ranges::any_of(wholeTrees, IsSkinOwned) ? AllSkins() : wholeTrees;
}

// Reduces a price with several currencies to the one the view can show, the first above zero in
// this order. A price of 0 energy, 300 rubies and 0 gems gives Ruby and 300; if all are zero, the
// result is a default pair.
std::pair<CurrencyType, CustomDouble> FirstAmountOf(const CurrencyPriceModel& amounts) {
    for (const CurrencyType type : {CurrencyType::Energy, CurrencyType::Ruby, CurrencyType::Purplegem}) {
        if (amounts[type] > 0) {
            return {type, amounts[type]};
        }
    }
    return {};
}

// Ownership is tested before the worn skin, so a skin that is worn but not owned still reads as
// Selling.
SkinState StateOfSkin(const SkinsConfig& skin) {
    if (!IsSkinOwned(skin.id)) {
        return SkinState::Selling;
    }
    const UserModel& model = Player().GetUserModel();
    const SkinsRef worn =
        skin.type == SkinsType::Zeveradu ? model.EquipedZavirovaVkin : model.EquipedAmethystTreeSkin;
    return skin.id == worn ? SkinState::Equiping : SkinState::Placing;
}

SkinStoreItemViewModel DescribeSkin(const SkinsConfig& skin, const std::vector<IAPProduct>& products) {
    SkinStoreItemViewModel item;
    item.order = skin.id;
    item.skinType = skin.type;
    item.skinState = StateOfSkin(skin);
    item.sellState = skin.saleState;
    item.sellType = skin.saleType;
    item.skinName = Tr(fmt::format("skinstore.item.{}", ToString(skin.id)));
    std::tie(item.currencyType, item.currencyPrice) = FirstAmountOf(skin.price);
    std::tie(item.produceType, item.producePrice) = FirstAmountOf(skin.rateInHours);
    std::tie(item.storeType, item.storePrice) = FirstAmountOf(skin.limit);
    // Without a product the money price stays empty and hasReward stays false.
    if (!skin.product) {
        return item;
    }
    const auto priced = std::ranges::find(products, skin.product->productId, &IAPProduct::productId);
    // A product absent from the released list leaves IAPPrice empty, but the skin is still shown.
    if (priced != products.end()) {
        item.IAPPrice = priced->GetFriendlyProductPriceString();
    }
    // Rubies come only with a tree not yet owned. The reward's type and amount below are filled in
    // regardless, so hasReward decides whether they apply.
    item.hasReward = skin.type == SkinsType::AmethystTree && item.skinState == SkinState::Selling &&
                     skin.product->rubyQuantity > 0;
    item.rewardType = CurrencyType::Ruby;
    item.rewardPrice = skin.product->rubyQuantity;
    return item;
}

} // namespace

std::vector<SkinStoreItemViewModel> SkinShelf::List(SkinsType type) {
    // Fetched once and shared by all items of the list.
    const std::vector<IAPProduct> products = Player().GetReleasedIAPProducts();
    std::vector<SkinStoreItemViewModel> items;
    for (const SkinsRef id : type == SkinsType::Zeveradu ? DinosaurCandidates() : TreeCandidates()) {
        const SkinsConfig* skin = SkinsConfigDatabase::Instance().GetSkinsConfigById(id);
        // An owned skin stays listed after its sale has ended, so that the player can still put it
        // on.
        if (skin->type == type && (IsSkinOwned(id) || SkinsController::Instance().IsSkinOnSell(id))) {
            items.push_back(DescribeSkin(*skin, products));
        }
    }
    return items;
}

// Needs both conditions: the skin belongs to the current festival, and that festival is running.
bool SkinShelf::IsFestivalPrize(SkinsRef id) {
    return IsSkinOfFestival(id, Player().GetUserModel().CurrentFestival) && FestivalModel::IsRunning();
}

void SkinShelf::Equip(SkinsType type, SkinsRef id, Object* sender) {
    if (IsSkinOwned(id)) {
        SkinsController::Instance().ExchangeequippedSkin(type, id, true);
    }
    // Sent even when the skin is not owned and nothing was exchanged, so receivers must read the
    // actual state and not assume a change.
    Send(ChangeMessage(type), {}, sender);
}

// Any type other than Zeveradu gets the tree message.
MessageType SkinShelf::ChangeMessage(SkinsType type) {
    return type == SkinsType::Zeveradu ? MessageType::View_OnZavirovaVtateChange
                                       : MessageType::View_OnAmethystTreeSkinsChange;
}

} // namespace Tavrelo::Game
