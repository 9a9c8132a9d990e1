/*
 * Fills one card from a gift pack, or hides its content when the slot has none. A bought pack
 * loses its buy button's function but keeps its picture's, so its details can still be opened.
 */
#include "store/views/packs/GiftPackItemViewCell.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "framework/LocalizationService.h"
#include "store/views/StoreParts.h"
#include "store/views/packs/GiftPackDetailAlertCanvas.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(GiftPackItemViewCell);

void GiftPackItemViewCell::UpdateContents(const std::optional<GiftPackItemCellViewModel>& slot) {
    SetActiveAt("content", slot.has_value());
    // The old texts and picture stay in the node, but its content is hidden.
    if (!slot) {
        GetNode().SetName("empty");
        return;
    }
    const GiftPackItemCellViewModel& pack = *slot;
    GetNode().SetName("GiftPack_" + pack.packId);
    SetTextAt("content/NameText", pack.packName);
    SetSpriteAt("content/iconInfo/icon", StoreParts::Picture(pack.iconName));
    SetActiveAt("content/iconInfo/flag/weekly", pack.flagType == 1);
    SetActiveAt("content/bottom/buyText", !pack.purchased);
    SetTextAt("content/bottom/priceText", pack.purchased ? Tr("skinstore.item.bought") : pack.PriceText());
    Child<Button>("content/bottom").SetInteractable(!pack.purchased);
    // Both handlers hold copies, because the shelf replaces its view models at each reload and a
    // reference could outlive them.
    WhenClicked("content/iconInfo", [pack] { GiftPackDetailAlertCanvas::OpenGiftPackDetailPage(pack); });
    WhenClicked("content/bottom", [id = pack.packId] { GiftPackShelf::BeginPurchase(id); });
}

} // namespace Tavrelo::Game
