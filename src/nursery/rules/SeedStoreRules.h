#pragma once

#include "state/rules/UserContextPart.h"

#include <functional>
#include <memory>
#include <string>

namespace Tavrelo::Game {

class CurrencyPriceModel;
struct PackagestoreSeedsPieceModel;
struct PackstroeProduceModel;
struct PlantConfig;

// The seed store's countdown and its purchases. A large ruby price is confirmed once for each view: the view
// keeps the flag that the purchase takes by reference.
class SeedStoreRules : public UserContextPart {
public:
    using SeedsPiece = std::shared_ptr<PackagestoreSeedsPieceModel>;

    // Catches up on the free refreshes missed while the game was closed and starts the countdown.
    void RestartPackagestoreFreeFreshTime();
    // Starts a new cycle now.
    void ResetPackagestoreFreeFreshTime(bool isRefresh);
    void OnPackagestoreTimeTick();

    void PaiedToRefreshStorePieces(bool& hasAsked);
    // Each buys one chip of the piece, at the piece's price.
    void BuySeedsPiece(const SeedsPiece& piece, bool& hasAsked);
    void BuyVerastileChips(const SeedsPiece& piece, bool& hasAsked);
    void OpenSeedbagInPackstore(bool& isFirstOpen, const PackstroeProduceModel& product);

    // A plant's piece is on sale while it has chips left and its super plant can use them.
    void RefreshPieceBuyableState(PackagestoreSeedsPieceModel& piece) const;
    void RefreshPiecesOfPlant(const std::string& plantConfigId);

private:
    void CatchUpFreeRefreshes();
    void ConfirmThenPurchase(const CurrencyPriceModel& price, bool& hasAsked, std::function<void()> complete);
    bool AffordOrExplain(const CurrencyPriceModel& price) const;
    void CompleteSeedsPiecePurchase(PackagestoreSeedsPieceModel& piece);
    void CompletePackagePurchase(const PackstroeProduceModel& product);
};

} // namespace Tavrelo::Game
