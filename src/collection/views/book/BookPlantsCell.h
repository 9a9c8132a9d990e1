#pragma once

#include "framework/Namespaces.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

struct PlantConfig;

// The photograph of one kind in its world: grown, or in its super form once that is complete.
class BookPlantsCell : public CollectionViewCell {
public:
    // At the head of the kind's own page it shows the young plant, and leads nowhere.
    void UpdateContents(const PlantConfig& kind, bool isHeader);
};

} // namespace Tavrelo::Game
