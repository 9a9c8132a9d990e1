#pragma once

#include <memory>
#include <string>

namespace Tavrelo::Game {

struct SeedBagModel;

// Shows what a seed bag held. The bag has been opened, and so credited, before.
class SeedsPackPage {
public:
    static void OpenPackageAlert(std::shared_ptr<SeedBagModel> seedBag, const std::string& worldId);
};

} // namespace Tavrelo::Game
