#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "state/rules/SynthesisConfig.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

// Lists the merges that can give a kind which the player has yet to find.
class DishTipsContentView : public BaseBehaviour {
public:
    void Display(const std::string& plantConfigId, Node& panel, Vec2 cardPosition);

protected:
    void OnCreate() override;

private:
    void UpdateSizeAndLocation(Node& panel, Vec2 cardPosition) const;

    std::vector<SynthesisConfig> m_recipes;
    ListSource m_list;
};

} // namespace Tavrelo::Game
