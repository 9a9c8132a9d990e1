#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Message.h"
#include "framework/Namespaces.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

struct LabPowerupModel;

// The lab's second tab: every power-up, found or not, in a grid.
class LabPowerupsContentView : public BaseBehaviour {
public:
    void ForceReloadData();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override { ++m_FrameCount; }

private:
    // The list has no size of its own in its first frames.
    Routine ReloadNextFrame();
    void OnPowerupViewClicked(const Message& message);

    std::vector<std::shared_ptr<LabPowerupModel>> m_powerups;
    int m_columns = 3;
    // Frames during which the view was shown.
    int m_FrameCount = 0;
    ListSource m_list;
};

} // namespace Tavrelo::Game
