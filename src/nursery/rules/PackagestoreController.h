#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tavrelo::Game {

struct PackagestoreSeedsPieceModel;

// Stocks the seed store. All its state is in the player's record, and without a player it does nothing.
class PackagestoreController {
public:
    using Piece = std::shared_ptr<PackagestoreSeedsPieceModel>;

    static PackagestoreController& Instance();

    // Opens the store: makes the first refresh, once for each player.
    void CheckRefreshInTheFirstTime();
    // Draws both groups and saves. Unless it catches up after a restart, it also starts a new cycle.
    void RefreshAllPiecesOfSeeds(bool isPayed, bool isRestart);
    // Picks the table sets by the refresh counter.
    void CheckConfigTypeNeedsChanged();
    // Gives the world's row a piece if it should show one and has none.
    void RefreshPieceInStoreWhenUnlockWorld(int worldOrder);

    // Group A: three different pieces from all the player's worlds and the versatile chips.
    std::vector<Piece> GetPieces() const;
    // Group B: one piece for each world, owned or not, always for rubies.
    std::vector<Piece> GetWorldsPieces() const;
    Piece GetWorldsPiece(const std::string& worldId) const;
};

} // namespace Tavrelo::Game
