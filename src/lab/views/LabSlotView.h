#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "lab/rules/LabSlotModel.h"
#include "tasks/views/TutorialListItem.h"

namespace Tavrelo::Game {

// One tile on the lab's shelves: a flask or its empty stand, with a countdown and a button. It reports taps
// by message.
class LabSlotView : public BaseBehaviour, public TutorialListItem {
public:
    // Without a slot the tile is empty.
    void UpdateContents(std::shared_ptr<LabSlotModel> slot);

    const std::shared_ptr<LabSlotModel>& Slot() const { return m_slot; }
    // A tap on the flask explains it.
    bool HasTip() const;
    std::string TutorialKey() const override { return ToString(Status()); }

    void OnActionButtonClicked();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    LabResearchSlotStatus Status() const { return m_slot ? m_slot->slotStatus : LabResearchSlotStatus::None; }
    bool HasBox() const;
    bool ShowsFlask() const;

    void ShowFlask();
    void ShowButton();
    void OnTimerEvent();
    void OnIconButtonClicked();

    std::shared_ptr<LabSlotModel> m_slot;
};

} // namespace Tavrelo::Game
