#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Device {
struct SimulatedSheet;
}

namespace Tavrelo::Game {

// Draws the sheet that a stand-in for a phone service has put up, over everything else: "sheet" for a
// choice, "video" for one that plays. Each button is named after its outcome.
class SimulatedSheetView : public BaseBehaviour {
public:
    // Once; it stays through every scene.
    static void Install();

protected:
    void OnLateUpdate() override;

private:
    void Show(const Device::SimulatedSheet& sheet);
    void AddButton(Node& buttons, const Device::SimulatedSheet& sheet, std::size_t outcome);

    int m_shownRevision = 0;
};

} // namespace Tavrelo::Game
