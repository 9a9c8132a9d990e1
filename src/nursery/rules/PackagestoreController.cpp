/*
 * Stocks the seed store: group A gets three pieces drawn by weight from uncollected super plants
 * and versatile pieces, group B one piece per world. A refresh first moves the step counter, which
 * selects the table sets, then draws both groups from those sets and saves. For each piece the
 * plant or versatile type is chosen first, because its order is the key for the count, currency
 * and price tables.
 */
#include "nursery/rules/PackagestoreController.h"

#include "app/rules/AppContext.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "framework/LogUtil.h"
#include "nursery/rules/PackagestoreSeedsPieceModel.h"
#include "nursery/rules/PackagestoreSeedspieceDatabase.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldConfigDatabase.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {
namespace {

using PieceTable = PackagestoreSeedspieceDatabase;
using PieceList = std::vector<PackagestoreSeedsPieceModel>;

constexpr int GROUP_A_SIZE = 3;

// A candidate says what a piece sells; its count and price are drawn once it is chosen.
PieceList PlantCandidates(const std::string& worldId) {
    PieceList candidates;
    // Collected kinds are listed too, marked as not buyable; callers decide whether to drop them.
    for (const PlantConfig* kind : AppContext::Instance().GetAllPlantConfigsOfWorld(worldId, true)) {
        PackagestoreSeedsPieceModel& piece = candidates.emplace_back();
        piece.plantConfigID = kind->ConfigId;
        piece.plantOrder = kind->Order;
        piece.isBuyable = !Player().HasCollectedThisSuperPlant(kind->ConfigId);
    }
    return candidates;
}

void AddVersatileCandidates(PieceList& candidates) {
    using enum PlantCellSlotBaseStyle;
    for (const PlantCellSlotBaseStyle type : {Variation_Common, Variation_Epic, Variation_Rare}) {
        PackagestoreSeedsPieceModel& piece = candidates.emplace_back();
        piece.versatileType = type;
        piece.isVersatile = true;
        piece.isBuyable = true;
        // The type is turned into an order so that these pieces can be looked up in the same
        // tables as plants.
        piece.plantOrder = PackagestoreSeedsPieceModel::TransVerstileTypeToLevel(type);
    }
}

// Covers only the player's own worlds, and comes back empty once each super plant there is
// collected.
PieceList PickAllUnactivedSuperPlants() {
    PieceList candidates;
    for (const WorldPtr& world : Player().GetUserModel().Worlds()) {
        std::ranges::copy_if(PlantCandidates(world->ConfigId), std::back_inserter(candidates),
                             &PackagestoreSeedsPieceModel::isBuyable);
    }
    return candidates;
}

// Draws by weight and removes the choice from the candidates, at least one of which has a weight.
PackagestoreSeedsPieceModel TakeWeighted(PieceList& candidates, PackagestoreConfigType type) {
    std::vector<int> runningSums;
    int total = 0;
    for (const PackagestoreSeedsPieceModel& candidate : candidates) {
        // Weights 5, 0 and 3 give the sums 5, 5 and 8, and a draw from 1 to 8. The first sum not
        // below the draw wins: 5 picks the first candidate, 6 the third. A weight of 0 is never
        // picked, as its sum does not rise above the one before.
        total += PieceTable::Instance().GetPercentagePowerByPlantOrder(candidate.plantOrder, type);
        runningSums.push_back(total);
    }
    const int draw = Random::Shared().Range(1, total + 1);
    const auto index = std::ranges::lower_bound(runningSums, draw) - runningSums.begin();
    PackagestoreSeedsPieceModel chosen = candidates.at(index);
    // Keeps the same candidate from being drawn again for a later piece of the group.
    candidates.erase(candidates.begin() + index);
    return chosen;
}

// With every super plant complete, the shelf is filled evenly from one of the player's worlds.
PackagestoreSeedsPieceModel PickForCompleteCollection() {
    const auto& worlds = Player().GetUserModel().Worlds();
    // The player must own at least one world, or at() throws.
    const WorldPtr world = worlds.at(Random::Shared().Range(0, static_cast<int>(worlds.size())));
    PieceList candidates = PlantCandidates(world->ConfigId);
    AddVersatileCandidates(candidates);
    // Collected kinds take part, so the result may be marked as not buyable. The list is built
    // anew on each call, and two pieces can turn out the same.
    return candidates.at(Random::Shared().Range(0, static_cast<int>(candidates.size())));
}

PackagestoreSeedsPieceModel PickConfigIdA(PackagestoreConfigType type, PieceList& candidates) {
    // Checked anew for each piece, because draws use the candidates up. If one plant is left and
    // the first draw takes it, the other two pieces come from PickForCompleteCollection. An empty
    // list counts as having no plants, so TakeWeighted does not get one from here.
    const bool hasPlantsLeft = !std::ranges::all_of(candidates, &PackagestoreSeedsPieceModel::isVersatile);
    return hasPlantsLeft ? TakeWeighted(candidates, type) : PickForCompleteCollection();
}

// Collected plants stay among the candidates, so a world's piece may be marked as not buyable.
PackagestoreSeedsPieceModel PickConifgIdB(PackagestoreConfigType type, const std::string& worldId) {
    PieceList candidates = PlantCandidates(worldId);
    return TakeWeighted(candidates, type);
}

int PickMaxSellerCount(PackagestoreConfigType type, int order) {
    // Range leaves out its upper end for whole numbers, hence the + 1: a maximum of 4 gives 1 to
    // 4.
    return Random::Shared().Range(1, PieceTable::Instance().GetPiecesMaxCountByPlantOrder(order, type) + 1);
}

CurrencyType PickCurrencyType(PackagestoreConfigType type, int order) {
    const CurrencyTypePower power = PieceTable::Instance().GetCurrencyTypePowerByType(order, type);
    const float draw = Random::Shared().Range(0.0f, power.energy + power.purpleGem + power.ruby);
    // The weights lie end to end on one line. With energy 50, purple gems 30 and rubies 20, a draw
    // of 40 means energy, 60 purple gems and 90 rubies.
    if (draw <= power.energy) {
        return CurrencyType::Energy;
    }
    return draw <= power.energy + power.purpleGem ? CurrencyType::Purplegem : CurrencyType::Ruby;
}

CustomDouble PickPrice(PackagestoreConfigType type, CurrencyType currency, int order) {
    const PriceRange range = PieceTable::Instance().GetPriceRangeOfPieceByPlantOrder(order, currency, type);
    if (currency != CurrencyType::Energy) {
        // Both ends are possible: a range of 10 to 15 gives a whole price from 10 to 15.
        return Random::Shared().Range(static_cast<int>(range.minimum), static_cast<int>(range.maximum) + 1);
    }
    const auto energyEachRuby = static_cast<float>(AppContext::CurrentEnergyEachRuby());
    // Energy ranges are given in rubies and scaled by the current rate, so prices grow with it: 2
    // to 3 at 100 energy each ruby gives about 200 to 301.
    return Random::Shared().Range(range.minimum * energyEachRuby, range.maximum * energyEachRuby + 1);
}

} // namespace

PackagestoreController& PackagestoreController::Instance() {
    return Static<PackagestoreController>();
}

void PackagestoreController::CheckRefreshInTheFirstTime() {
    // HasPlayer comes first, so that without a player the flag is neither read nor set. The
    // exchange raises it, and later calls do nothing.
    if (HasPlayer() && !std::exchange(Player().GetUserModel().HasFreshWhenTheFirstTime, true)) {
        RefreshAllPiecesOfSeeds(false, false);
    }
}

// A restart draws new pieces from the current table sets, without moving the step counter or
// resetting the free refresh time.
void PackagestoreController::RefreshAllPiecesOfSeeds(bool isPayed, bool isRestart) {
    if (!HasPlayer()) {
        return;
    }
    UserModel& model = Player().GetUserModel();
    if (!isRestart) {
        model.RefreshAdditionalStep +=
            isPayed ? PieceTable::PAYED_REFRESH_ADDITIONAL_STEP : PieceTable::FREE_REFRESH_ADDITIONAL_STEP;
        // Must run before the pieces are drawn, as GetPieces and GetWorldsPiece read the table
        // sets that it stores.
        CheckConfigTypeNeedsChanged();
    }
    model.SeedPiecesGroupA = GetPieces();
    model.SeedPiecesGroupB = GetWorldsPieces();
    if (isRestart) {
        Player().SaveUserModel_DB_All();
    } else {
        // This saves too, and so stores the new cycle together with its pieces.
        Player().ResetPackagestoreFreeFreshTime(true);
    }
}

void PackagestoreController::CheckConfigTypeNeedsChanged() {
    if (!HasPlayer()) {
        return;
    }
    UserModel& model = Player().GetUserModel();
    LogUtil::Log(SectionFlags::PackcageStoreTimer,
                 fmt::format("refresh additional steps:{}", model.RefreshAdditionalStep));
    // The reset comes before the comparison, so the refresh that reaches the limit already draws
    // from the first sets. Steps beyond the limit are dropped, not carried over.
    if (model.RefreshAdditionalStep >= PieceTable::REFRESH_ADDITIONAL_STEP_TO_RESET) {
        model.RefreshAdditionalStep = 0;
    }
    const bool usesSecondSet =
        model.RefreshAdditionalStep >= PieceTable::REFRESH_ADDITIONAL_STEP_TO_CHANGE_CONFIG;
    model.PackagestoreConfigA = usesSecondSet ? PackagestoreConfigType::A2 : PackagestoreConfigType::A1;
    model.PackagestoreConfigB = usesSecondSet ? PackagestoreConfigType::B2 : PackagestoreConfigType::B1;
    LogUtil::Log(
        SectionFlags::PackcageStoreTimer,
        fmt::format("package configs A:{}, B:{}", model.PackagestoreConfigA, model.PackagestoreConfigB));
}

// Replacing a piece that is there would restock it for free, so only a gap is filled.
void PackagestoreController::RefreshPieceInStoreWhenUnlockWorld(int worldOrder) {
    const WorldConfig* world =
        AppContext::Instance().GetWorldConfigDatabase().GetWorldConfigByOrder(worldOrder);
    // The config is checked before its id is used, so an order with no world ends here.
    if (!HasPlayer() || !world || !Player().HasWorldWithConfigId(world->Id)) {
        return;
    }
    auto& group = Player().GetUserModel().SeedPiecesGroupB;
    const int neededKinds = PieceTable::Instance().GetPlantsCountNeededToShowPieceByOrder(worldOrder);
    // Does nothing if group B has not been drawn yet, or the player owns too few plants for this
    // world's piece.
    if (!group || Player().GetAllPossessedPlantsCount(false) < neededKinds) {
        return;
    }
    const std::vector<WorldConfig>& worlds =
        AppContext::Instance().GetWorldConfigDatabase().GetAllWorldConfigs();
    // Fills up to the given order: with 2 pieces and order 4, the worlds at index 2 and 3 are
    // added. A piece's place in the group is its world's place in the config list, so pieces must
    // only be appended, in that order.
    while (std::ssize(*group) < worldOrder) {
        group->push_back(GetWorldsPiece(worlds[group->size()].Id));
    }
}

std::vector<PackagestoreController::Piece> PackagestoreController::GetPieces() const {
    if (!HasPlayer()) {
        return {};
    }
    const PackagestoreConfigType type = Player().GetUserModel().PackagestoreConfigA;
    PieceList candidates = PickAllUnactivedSuperPlants();
    // Added after the plants, and always, so even a player with nothing left to collect starts
    // with three candidates.
    AddVersatileCandidates(candidates);

    std::vector<Piece> pieces;
    while (pieces.size() < GROUP_A_SIZE) {
        auto piece = std::make_shared<PackagestoreSeedsPieceModel>(PickConfigIdA(type, candidates));
        piece->count = PickMaxSellerCount(type, piece->plantOrder);
        piece->currencyType = PickCurrencyType(type, piece->plantOrder);
        // Needs the currency drawn just before, since the price range depends on it.
        piece->price = PickPrice(type, piece->currencyType, piece->plantOrder);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Includes worlds the player does not own yet, in config order, which
// RefreshPieceInStoreWhenUnlockWorld relies on when it appends.
std::vector<PackagestoreController::Piece> PackagestoreController::GetWorldsPieces() const {
    std::vector<Piece> pieces;
    if (HasPlayer()) {
        for (const WorldConfig& world :
             AppContext::Instance().GetWorldConfigDatabase().GetAllWorldConfigs()) {
            pieces.push_back(GetWorldsPiece(world.Id));
        }
    }
    return pieces;
}

PackagestoreController::Piece PackagestoreController::GetWorldsPiece(const std::string& worldId) const {
    if (!HasPlayer()) {
        return nullptr;
    }
    const PackagestoreConfigType type = Player().GetUserModel().PackagestoreConfigB;
    auto piece = std::make_shared<PackagestoreSeedsPieceModel>(PickConifgIdB(type, worldId));
    piece->count = PickMaxSellerCount(type, piece->plantOrder);
    // World pieces cost rubies only, so no currency is drawn, and the price is a whole number.
    piece->currencyType = CurrencyType::Ruby;
    piece->price = PickPrice(type, CurrencyType::Ruby, piece->plantOrder);
    return piece;
}

} // namespace Tavrelo::Game
