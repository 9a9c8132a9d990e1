#pragma once

#include "state/views/TipAlertView.h"

namespace Tavrelo::Game {

struct LabPowerupModel;
struct LabSlotModel;

// Explains a power-up, a flask that is for sale, or the free slot's wait.
class LabTipAlertView : public TipAlertView {
public:
    void ShowTipAlert(std::shared_ptr<LabPowerupModel> powerup, Vec2 position);
    void ShowLabTipAlert(std::shared_ptr<LabSlotModel> slot, Vec2 position);
    // The bubble is about a flask, not a power-up.
    bool IsShowLab() const { return m_LabSlotModel != nullptr; }

    // A touch on another tile of the kind explained passes on to it, and the tile moves the tip there; any
    // other touch only hides the tip.
    void OnPointerDown(const PointerEvent& event) override;

private:
    void ShowPart(Vec2 position);
    Node* FindNextSubject(Vec2 screenPoint) const override;

    // One of the two is set.
    std::shared_ptr<LabPowerupModel> m_PowerupModel;
    std::shared_ptr<LabSlotModel> m_LabSlotModel;
};

} // namespace Tavrelo::Game
