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

private:
    void ShowPart(Vec2 position);
    Node* FindNextSubject(Vec2 screenPoint) const override;
    bool IsOnSubjectKind(Vec2 screenPoint) const override;

    // One of the two is set.
    std::shared_ptr<LabPowerupModel> m_PowerupModel;
    std::shared_ptr<LabSlotModel> m_LabSlotModel;
};

} // namespace Tavrelo::Game
