#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

// A nursery tab that shows a grid of one world's plants, with a heading and arrows to the other worlds.
class DishWorldTab : public BaseBehaviour {
protected:
    static const std::string& ShownWorldId();

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnWorldChanged() {}

    // The heading counts the chosen copies as planted.
    void UpdateTopTip(std::string_view nameColor);
    void UpdateWorldButtons();

    ListSource m_list;

private:
    void OnWorldRollLeft() { OnWorldRoll(-1); }
    void OnWorldRollRight() { OnWorldRoll(1); }
    void OnWorldRoll(int places);
};

} // namespace Tavrelo::Game
