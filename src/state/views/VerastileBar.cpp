/*
 * Writes the player's common, rare and epic versatile chip counts into three labels, at each
 * enabling and at each call of UpdateContents. Player() is read unchecked, so a player must exist
 * by then.
 */
#include "state/views/VerastileBar.h"

#include "engine/scene/Registry.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(VerastileBar);

void VerastileBar::UpdateContents() {
    const auto chipsOf = [](PlantCellSlotBaseStyle kind) {
        return Player().GetVersatileChipsCount(kind).ToString();
    };
    SetTextAt("common/bg/LocalizedTextFont", chipsOf(PlantCellSlotBaseStyle::Variation_Common));
    SetTextAt("rare/bg/LocalizedTextFont", chipsOf(PlantCellSlotBaseStyle::Variation_Rare));
    SetTextAt("epic/bg/LocalizedTextFont", chipsOf(PlantCellSlotBaseStyle::Variation_Epic));
}

} // namespace Tavrelo::Game
