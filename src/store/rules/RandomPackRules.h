#pragma once

#include "state/rules/UserContextPart.h"

#include <memory>
#include <string>

namespace Tavrelo::Game {

class RandomPackController;

// The world edition's discounted offers: the day's activity draws them, and each stays open for three hours.
class RandomPackRules : public UserContextPart {
public:
    void InitRandomPack();
    RandomPackController& GetRandomPackController();

    // Drops expired offers, and starts the count of a new day.
    void CheckRandomPackRefresh();
    // Draws at most one offer, and may open its pop-up inside the call.
    void EarnRandomPackVitality(float count);
    std::string DrawRandomPack();

    // Delivery. What was paid for is granted even if its offer has expired since.
    void RecordPurchasedRandomPack(const std::string& packId);
    void ClaimRandomPackRewards(const std::string& productId);

    void SaveRandomPackModel();

protected:
    std::shared_ptr<RandomPackController> m_randomPackController;
};

} // namespace Tavrelo::Game
