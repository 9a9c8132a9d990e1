/*
 * Shows one store piece, either versatile chips or chips of a super plant, and sells it.
 * UpdateContents stores the piece and paints the node that fits its kind; the tap handlers set up
 * in OnCreate work from the stored piece. Without a piece the whole node is switched off, and the
 * handlers rely on that, since they use m_piece without a check.
 */
#include "nursery/views/store/KnapsyStoreSeedsCellView.h"

#include "app/rules/AppContext.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "nursery/rules/PackagestoreSeedsPieceModel.h"
#include "state/rules/PlantConfig.h"
#include "state/rules/Player.h"
#include "state/views/PlantImageView.h"
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {
namespace {

// Rarities other than rare and epic fall back to the blue chip.
Sprite VersatileChipPicture(PlantCellSlotBaseStyle rarity) {
    switch (rarity) {
    case PlantCellSlotBaseStyle::Variation_Rare:
        return Sprite::Load("ui_dish_sheets/icon_debris_orange_l");
    case PlantCellSlotBaseStyle::Variation_Epic:
        return Sprite::Load("ui_dish_sheets/icon_debris_purple_l");
    default:
        return Sprite::Load("ui_dish_sheets/icon_debris_blue_l");
    }
}

// The store marks a completed super plant in its own shades; its epic is bluer than the rarity's usual tint.
Color CompletedShade(int level) {
    // Takes a plant's level rather than its rarity style, so the level is mapped first; whatever
    // is neither common nor rare gets the last shade.
    switch (PlantConfig::GetCellSlotBaseStyleByLevel(level)) {
    case PlantCellSlotBaseStyle::Variation_Common:
        return *Color::Parse("#1786FF99");
    case PlantCellSlotBaseStyle::Variation_Rare:
        return *Color::Parse("#F0A70099");
    default:
        return *Color::Parse("#7770EE99");
    }
}

} // namespace

LUMFERN_COMPONENT(KnapsyStoreSeedsCellView);

void KnapsyStoreSeedsCellView::UpdateContents(PackagestoreController::Piece piece) {
    m_piece = std::move(piece);
    // Set on every update, so a place that was hidden comes back once it has a piece.
    GetNode().SetActive(m_piece != nullptr);
    if (!m_piece) {
        return;
    }
    SetActiveAt("versatile", m_piece->isVersatile);
    // At most one of the two nodes is active. If no config is found for the plant's id, neither
    // is, though price and button are still filled below.
    SetActiveAt("image", SuperPlant() != nullptr);
    if (m_piece->isVersatile) {
        ShowVersatileChips();
    } else if (const PlantConfig* kind = SuperPlant()) {
        ShowSuperPlant(*kind);
    }
    SetSpriteAt("bottom/Button/icon", UserContext::GetCurrencyIconSprite(m_piece->currencyType));
    SetTextAt("bottom/Button/price", m_piece->price.ToString());
    // A piece that cannot be bought only turns grey. Its button keeps working, so that a tap can
    // explain why.
    SetSpriteAt("bottom/Button", Sprite::Load(m_piece->isBuyable ? "kit/button_green" : "kit/button_grey"));
    for (const char* part : {"image", "image/icon", "versatile", "versatile/icon"}) {
        SetColorAt(part, m_piece->isBuyable ? Color::White() : Color::FromRgb(0x808080));
    }
}

void KnapsyStoreSeedsCellView::OnCreate() {
    WhenClicked("bottom/Button", &KnapsyStoreSeedsCellView::OnBuyThePeice);
    WhenClicked("image", &KnapsyStoreSeedsCellView::OnTipsClicked);
    WhenClicked("versatile", &KnapsyStoreSeedsCellView::OnTipsClicked);
}

const PlantConfig* KnapsyStoreSeedsCellView::SuperPlant() const {
    // Null also when the id has no config, so callers that need the plant must check. The piece
    // itself must be set.
    return m_piece->isVersatile
               ? nullptr
               : AppContext::Instance().GetPlantConfigForConfigId(m_piece->plantConfigID, true);
}

void KnapsyStoreSeedsCellView::ShowVersatileChips() {
    SetTextAt("name", Tr("dish.plantstore.package.veratile"));
    SetSpriteAt("versatile/icon", VersatileChipPicture(m_piece->versatileType));
    SetTextAt("versatile/Text", Tr("dish.plantstore.package.left", m_piece->count));
}

void KnapsyStoreSeedsCellView::ShowSuperPlant(const PlantConfig& kind) {
    const bool isComplete = Player().HasCollectedThisSuperPlant(kind.ConfigId);
    SetTextAt("name", kind.Name());
    // The picture shows the plant fully grown, whatever the player has collected so far.
    Child<PlantImageView>("image/icon").Show(kind, PlantModel::MAX_GROWTH_STAGE);
    SetSpriteAt("image/border", UserContext::GetVariationRingSprite(kind.Level));
    SetTextAt("image/Text", Tr("dish.plantstore.package.left", m_piece->count));
    // The remaining count and the completed mark exclude each other: a collected plant shows the
    // mark in place of the number.
    SetActiveAt("image/Text", !isComplete);
    SetColorAt("image/activedstate", CompletedShade(kind.Level));
    SetActiveAt("image/activedstate", isComplete);
}

void KnapsyStoreSeedsCellView::OnBuyThePeice() {
    // A purchase refills the list, and with it this view.
    const PackagestoreController::Piece piece = m_piece;
    if (!piece->isBuyable) {
        // The reason follows from the count: with chips left the tip uses the "actived" text, and
        // with none left "notenough".
        TinyTipsPage::OpenWithTips(Tr(piece->count > 0 ? "dish.plantstore.package.couldnotbuy.actived"
                                                       : "dish.plantstore.package.couldnotbuy.notenough"));
    } else if (piece->isVersatile) {
        Player().BuyVerastileChips(piece, m_hasAlertOpend);
    } else {
        Player().BuySeedsPiece(piece, m_hasAlertOpend);
    }
}

void KnapsyStoreSeedsCellView::OnTipsClicked() {
    const Vec2 location = GetNode().WorldRect().Center();
    if (m_piece->isVersatile) {
        // Versatile chips belong to no plant, so the tip gets their rarity instead of a config.
        Send(MessageType::View_Dish_ClickedStoreVersatilePiece,
             {{"Location", location}, {"IsVersatile", true}, {"Rarity", m_piece->versatileType}});
    } else {
        Send(MessageType::View_Dish_ClickedStorePlantsPiece,
             {{"Location", location}, {"Config", SuperPlant()}});
    }
}

} // namespace Tavrelo::Game
