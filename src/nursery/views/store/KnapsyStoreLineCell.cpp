/*
 * Fills one world's shelf with a seed piece and two packages, all chosen by the world's order. The
 * piece comes from the player's group B and may be null, in which case its cell hides itself; the
 * packages are always filled.
 */
#include "nursery/views/store/KnapsyStoreLineCell.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "engine/text/CaseText.h"
#include "nursery/rules/PackagestoreProduceDatabase.h"
#include "nursery/rules/PackagestoreSeedspieceDatabase.h"
#include "nursery/views/store/KnapsyStorePackageCellView.h"
#include "nursery/views/store/KnapsyStoreSeedsCellView.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldConfigDatabase.h"

namespace Tavrelo::Game {
namespace {

PackagestoreController::Piece PieceOnSaleInWorld(int worldOrder) {
    const auto& pieces = Player().GetUserModel().SeedPiecesGroupB;
    const int kindsNeeded =
        PackagestoreSeedspieceDatabase::Instance().GetPlantsCountNeededToShowPieceByOrder(worldOrder);
    // The list may be absent or shorter than the number of worlds, and both are checked before the
    // index is used. With three pieces, order 3 reads index 2 and order 4 gets null. Orders must
    // start at 1.
    const bool isOnSale = pieces && worldOrder <= std::ssize(*pieces) &&
                          Player().GetAllPossessedPlantsCount(false) >= kindsNeeded;
    return isOnSale ? (*pieces)[worldOrder - 1] : nullptr;
}

} // namespace

LUMFERN_COMPONENT(KnapsyStoreLineCell);

void KnapsyStoreLineCell::UpdateContents(int worldOrder) {
    const WorldConfig& world =
        *AppContext::Instance().GetWorldConfigDatabase().GetWorldConfigByOrder(worldOrder);
    // The pair comes small package first, and the two cells below rely on that.
    const auto [small, big] = PackagestoreProduceDatabase::Instance().GetLineProductsByWorldOrder(worldOrder);
    SetTextAt("title/Text", UpperCaseText(world.WorldName()));
    Child<KnapsyStoreSeedsCellView>("cell/contents/seeds").UpdateContents(PieceOnSaleInWorld(worldOrder));
    Child<KnapsyStorePackageCellView>("cell/contents/package (1)").UpdateComponents(small, world);
    Child<KnapsyStorePackageCellView>("cell/contents/package (2)").UpdateComponents(big, world);
}

} // namespace Tavrelo::Game
