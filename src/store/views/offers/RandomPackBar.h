#pragma once

#include "home/views/HomePart.h"

namespace Tavrelo::Game {

// The open offers at the edge of home, one chest each. It can be folded out of the garden's way.
class RandomPackBar : public HomePart {
public:
    void UpdateContents() override;

protected:
    void OnEnable() override;

private:
    void UpdateChest();
    void UpdateDisplay();
    void OnToggleBtnClick();

    int m_chestCount = 0;
    bool m_opening = true;
};

} // namespace Tavrelo::Game
