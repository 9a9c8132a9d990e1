#pragma once

#include "state/rules/UserContextPart.h"

#include <memory>
#include <vector>

namespace Tavrelo::Game {

class LabController;
struct LabIngrediantConfig;
struct LabIngrediantModel;
struct LabSlotModel;

// The three research slots and the free slot, in which flasks become boxes.
class LabResearchRules : public UserContextPart {
public:
    LabController& GetLabController();

    // Setting up
    void CheckThenInitLabResearchSlots();
    void SetupInitLabResearchSlots();
    void SetupInitFreeLabResearchSlots();

    // The free slot
    std::shared_ptr<LabIngrediantModel> GenerateFreeIngrediantModel() const;
    void GenerateFreeWaitingLabResearchSlot();

    // Research. A flask for which no slot is idle is lost.
    std::shared_ptr<LabSlotModel> GetFirstIdleLabResearchSlot() const;
    void StartLabResearch(const std::vector<std::shared_ptr<LabIngrediantModel>>& flasks);
    void CompleteLabResearch(LabSlotModel& slot);
    // Finishes a running research at once: for rubies, or free after a video.
    void BoostLabResearchForSlot(const std::shared_ptr<LabSlotModel>& slot, bool free);

    // The caller has checked the price. The box arrives with Lab_BuyIngrediantSuccess.
    void BuyLabResearchIngrediant(const LabIngrediantConfig& config);

private:
    std::shared_ptr<LabController> m_LabController;
};

} // namespace Tavrelo::Game
