#pragma once

#include "framework/Namespaces.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

struct WorldConfig;
struct WorldModel;

// The photograph of one world, in which the plants last found there pose. A complete world wears a crown.
class BookWorldCell : public CollectionViewCell {
public:
    void UpdateContents(const WorldConfig* world);

private:
    void ShowCrown(const WorldModel* owned, bool isComplete);
    void ShowNewestPlants(const WorldConfig& world);
};

} // namespace Tavrelo::Game
