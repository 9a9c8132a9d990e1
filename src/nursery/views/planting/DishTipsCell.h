#pragma once

#include "framework/Namespaces.h"
#include "state/rules/SynthesisConfig.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

// One recipe of the merge tips. A source that the player does not own shows as a question mark.
class DishTipsCell : public CollectionViewCell {
public:
    void UpdateCotent(const SynthesisConfig& recipe, bool showLine);

private:
    void ShowSource(const Node& place, const std::string& plantConfigId);
};

} // namespace Tavrelo::Game
