#pragma once

#include "state/rules/CurrencyPriceModel.h"

namespace Tavrelo::Game {

// What a donor may get for a plant that takes up to PlantSpendTime seconds to grow.
struct FinishFriendsOrderAwardConfig {
    double PlantSpendTime;
    float EnergyProbability;
    // In hours of production.
    int EnergyCount;
    float RubyProbability;
    int RubyCount;
    float PurplegemProbability;
    int PurplegemCount;
};

// The rewards of help orders.
class SocialTaskOrderDatabase {
public:
    // For the owner, by the number of the owner's worlds.
    static CurrencyPriceModel GetOrderAward(int worldCount);
    // Null when no row covers so long a time.
    static const FinishFriendsOrderAwardConfig* GetDonorAward(int growthSeconds);
};

} // namespace Tavrelo::Game
