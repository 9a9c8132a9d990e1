#pragma once

#include "framework/Namespaces.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

// A world's shelf in the seed store: its two packages and, once enough kinds are found, its piece.
class KnapsyStoreLineCell : public CollectionViewCell {
public:
    void UpdateContents(int worldOrder);
};

} // namespace Tavrelo::Game
