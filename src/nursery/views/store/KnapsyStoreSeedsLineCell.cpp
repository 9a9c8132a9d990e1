/*
 * Fills the mixed shelf by matching each place under the contents node with the player's group A
 * piece of the same index.
 */
#include "nursery/views/store/KnapsyStoreSeedsLineCell.h"

#include "engine/scene/Registry.h"
#include "engine/text/CaseText.h"
#include "framework/LocalizationService.h"
#include "nursery/views/store/KnapsyStoreSeedsCellView.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(KnapsyStoreSeedsLineCell);

void KnapsyStoreSeedsLineCell::UpdateContents() {
    SetTextAt("title/Text", UpperCaseText(Tr("dish.plantstore.package.seeds")));
    const auto& pieces = Player().GetUserModel().SeedPiecesGroupA;
    for (Node* place : Child("cell/contents").Children()) {
        const size_t index = place->SiblingIndex();
        // A missing list, or one shorter than the shelf, gives null, and the cell then hides
        // itself. With two pieces, the place at index 2 is hidden.
        place->Require<KnapsyStoreSeedsCellView>().UpdateContents(
            pieces && index < pieces->size() ? (*pieces)[index] : nullptr);
    }
}

} // namespace Tavrelo::Game
