#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "state/rules/SynthesisConfig.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

// Lists the merges that can give a kind which the player has yet to find.
class DishTipsContentView : public BaseBehaviour {
public:
    // The panel stands on the card, within the area where it can be read whole.
    void Display(const std::string& plantConfigId, Node& panel, Vec2 cardPosition, const Rect& area);

protected:
    void OnCreate() override;

private:
    void UpdateSizeAndLocation(Node& panel, Vec2 cardPosition, const Rect& area) const;

    std::vector<SynthesisConfig> m_recipes;
    ListSource m_list;
};

} // namespace Tavrelo::Game
