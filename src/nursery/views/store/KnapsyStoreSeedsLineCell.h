#pragma once

#include "framework/Namespaces.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

// The seed store's top shelf, with the three mixed pieces.
class KnapsyStoreSeedsLineCell : public CollectionViewCell {
public:
    void UpdateContents();
};

} // namespace Tavrelo::Game
