#pragma once

#include "state/rules/UserContextPart.h"

#include <string>

namespace Tavrelo::Game {

struct GiftPackModel;

// Grants the gift packs that the player has paid for, and counts the purchases.
class GiftPackRules : public UserContextPart {
public:
    // Every delivery grants the pack, whether or not it was bought before.
    void BuyGiftPack(const std::string& productId);
    void SaveGiftPackModels();

    static std::string GetGiftPackName(const std::string& packId);

private:
    static void TrackGiftPackPurchase(const GiftPackModel& record);
};

} // namespace Tavrelo::Game
