#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

struct LabPowerupModel;

// One power-up's tile: its icon, level and progress, or a question mark until its first item is found.
class LabPowerupView : public BaseBehaviour {
public:
    // Without a power-up the tile is empty.
    void UpdateContents(std::shared_ptr<LabPowerupModel> powerup);
    const std::shared_ptr<LabPowerupModel>& Powerup() const { return m_powerup; }

protected:
    void OnCreate() override;

private:
    void ShowOwned();
    void OnIconButtonClicked();

    std::shared_ptr<LabPowerupModel> m_powerup;
};

} // namespace Tavrelo::Game
