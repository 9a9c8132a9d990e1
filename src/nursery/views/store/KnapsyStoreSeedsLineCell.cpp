#include "nursery/views/store/KnapsyStoreSeedsLineCell.h"

#include "engine/scene/Registry.h"
#include "nursery/views/store/KnapsyStoreSeedsCellView.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(KnapsyStoreSeedsLineCell);

void KnapsyStoreSeedsLineCell::UpdateContents() {
    const auto& pieces = Player().GetUserModel().SeedPiecesGroupA;
    for (Node* place : Child("cell/contents").Children()) {
        const size_t index = place->SiblingIndex();
        place->Require<KnapsyStoreSeedsCellView>().UpdateContents(
            pieces && index < pieces->size() ? (*pieces)[index] : nullptr);
    }
}

} // namespace Tavrelo::Game
