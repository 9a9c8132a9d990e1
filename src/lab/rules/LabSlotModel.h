#pragma once

#include "lab/rules/LabBoxModel.h"
#include "lab/rules/LabIngrediantModel.h"

#include <memory>

namespace Tavrelo::Game {

// RubyEnable marks the tiles that sell flasks, and is never stored.
LUMFERN_ENUM(LabResearchSlotStatus, None, Idle, Researching, ResearchCompleted, RubyEnable, Free,
             FreeWaiting);

// A research slot, or the free slot.
struct LabSlotModel {
    LabResearchSlotStatus slotStatus = LabResearchSlotStatus::Idle;
    std::shared_ptr<LabIngrediantModel> ingrediantModel;
    std::shared_ptr<LabBoxModel> boxModel;
    // Its button plays a rewarded video.
    bool isVideoButtonState = false;

    static const FieldTable<LabSlotModel>& Fields();
};

} // namespace Tavrelo::Game
