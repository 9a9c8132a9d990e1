#pragma once

#include "state/rules/UserContextPart.h"

#include <memory>
#include <string>

namespace Tavrelo::Game {

struct SeedBagIngrediantConfig;
struct SeedBagModel;
struct WorldModel;

// Draws seed bags and opens them. Nothing here saves or shows the bag: the caller does both.
class SeedBagRules : public UserContextPart {
public:
    std::shared_ptr<SeedBagModel> GenerateSeedBagForSeedIngrediantModel(const SeedBagIngrediantConfig& config,
                                                                        const std::string& worldConfigId);
    void GenerateCurrencySubSeedBag(SeedBagModel& seedBag, const SeedBagIngrediantConfig& config);
    void GeneratePlantPathSubBags(SeedBagModel& seedBag, const SeedBagIngrediantConfig& config,
                                  const std::string& worldConfigId);

    // Credits the bag and writes the outcome into it. Chips that no plant can use, among them those of a
    // world that the player has not unlocked, become currency.
    void OpenSeedbagModel(SeedBagModel& seedBag, const std::string& worldConfigId);

    // Prefers the worlds whose super plants are not all complete.
    std::shared_ptr<WorldModel> PickWorldForRandomSeedBag() const;

private:
    void ConvertSurplusChips(SeedBagModel& seedBag, const std::string& worldConfigId);
};

} // namespace Tavrelo::Game
