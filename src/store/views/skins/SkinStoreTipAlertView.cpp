/*
 * Fills and places the bubble that tells what a skin gives. ShowTipAlert remembers the skin,
 * builds a text for each line, and leaves a line out when its text is empty. A routine redraws the
 * duration each second, since the skin may be on a timed loan. The touch queries find the skin
 * icon under a point and use the remembered skin to tell a new subject from the present one.
 */
#include "store/views/skins/SkinStoreTipAlertView.h"

#include "engine/input/Pointer.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Layout.h"
#include "framework/LocalizationService.h"
#include "state/rules/Player.h"
#include "state/rules/PlayerUtil.h"
#include "store/rules/SkinsConfigDatabase.h"
#include "store/views/StoreParts.h"
#include "store/views/skins/SkinStoreItemViewCell.h"

namespace Tavrelo::Game {

namespace {

// An empty text stands for "no rate", and ShowLine hides the line for it. The other two text
// builders keep to the same rule.
std::string SkinRateText(const SkinStoreItemViewModel& skin) {
    return skin.producePrice > 0 ? Util::GetCurrencyPriceToString(skin.produceType, skin.producePrice) : "";
}

// The stored amount is scaled by a factor for the player's last world: with three worlds the index
// is 2, and a storePrice of 5 with a factor of 100 gives 500 after the plus sign. Without a factor
// table or a positive storePrice the text is empty.
std::string SkinStorageText(const SkinStoreItemViewModel& skin) {
    const int worldIndex = int(Player().GetUserModel().Worlds().size()) - 1;
    const CurrencyPriceModel* factors =
        SkinsConfigDatabase::GetStorageLimitFactory(skin.skinType, worldIndex);
    return skin.storePrice > 0 && factors
               ? fmt::format("+{}", CustomDouble(skin.storePrice * (*factors)[skin.storeType]))
               : "";
}

std::string SkinActionText(SkinsRef skin) {
    if (skin == SkinsRef::Zeveradu_01) {
        return Tr("skinstore.tips.action");
    }
    return skin == SkinsRef::Zeveradu_20 ? Tr("skinstore.tips.action.collectAllSeedBag") : "";
}

} // namespace

LUMFERN_COMPONENT(SkinStoreTipAlertView);

void SkinStoreTipAlertView::OnEnable() {
    StartRoutine(StoreParts::Every(1, [this] { ShowDuration(); }));
}

void SkinStoreTipAlertView::ShowTipAlert(const SkinStoreItemViewModel& skin, Vec2 position) {
    // Set before anything else, because ShowDuration below reads m_skin and not the parameter.
    m_skin = skin.order;
    const char* kind = skin.skinType == SkinsType::AmethystTree ? "amethysttree" : "zavirovav";
    // The kind picks the wording: a tree gives the key "skinstore.tips.amethysttree.effectDesc".
    ShowLine("rate", fmt::format("skinstore.tips.{}.effectDesc", kind), SkinRateText(skin));
    ShowLine("storage", fmt::format("skinstore.tips.{}.storeDesc", kind), SkinStorageText(skin));
    ShowLine("action", "skinstore.tips.actionText", SkinActionText(m_skin));
    SetSpriteAt("root/rate/collectResource", DisplayAssets::GetCurrencyIconSprite(skin.produceType));
    SetSpriteAt("root/storage/collectResource", DisplayAssets::GetCurrencyIconSprite(skin.storeType));
    ShowDuration();

    // The bubble is placed by its height, which follows from its lines.
    GetNode().SetActive(true);
    // The flush must come after the lines are set and the node is active, and before ShowAt, or
    // the bubble would be placed by an outdated height.
    Layout::Flush();
    ShowAt(position);
}

// The caption's node is the value's node with "Text" added: "rate" fills root/rateText with the
// caption and root/rate with the value.
void SkinStoreTipAlertView::ShowLine(const std::string& name, const std::string& captionKey,
                                     const std::string& value) {
    const std::string line = "root/" + name;
    SetActiveAt(line + "Text", !value.empty());
    SetTextAt(line + "Text", Tr(captionKey));
    SetActiveAt(line, !value.empty());
    SetTextAt(line, value);
}

// Only Zeveradu_01 can be on loan, and only while the free try timer runs; in all other cases the
// bubble says that the skin lasts for ever.
void SkinStoreTipAlertView::ShowDuration() {
    const bool isOnLoan =
        m_skin == SkinsRef::Zeveradu_01 && Player().IsRunning_CollectAllButtonFreeTryTimer();
    const double secondsLeft = Player().GetUserModel().collectAllCurrencyButton_FreeTry_RemainSeconds;
    SetTextAt("root/textForver",
              isOnLoan ? Util::ToCountDownFormatString(secondsLeft) : Tr("skinstore.tips.timeForver"));
}

// Climbs from the touched icon to its card. The result is null when there is no icon, no card
// above it, or when the card shows the skin already explained, so the same skin is not taken for a
// new subject.
Node* SkinStoreTipAlertView::FindNextSubject(Vec2 screenPoint) const {
    Node* icon = Pointer::HitWithTag(screenPoint, "SkinStoreItemView_Icon");
    const auto* card = icon ? icon->GetInParents<SkinStoreItemViewCell>() : nullptr;
    return card && card->Skin() != m_skin ? icon : nullptr;
}

// Unlike FindNextSubject, this also accepts the icon of the skin already shown.
bool SkinStoreTipAlertView::IsOnSubjectKind(Vec2 screenPoint) const {
    return Pointer::HitWithTag(screenPoint, "SkinStoreItemView_Icon") != nullptr;
}

} // namespace Tavrelo::Game
