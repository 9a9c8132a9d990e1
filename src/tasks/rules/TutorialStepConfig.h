#pragma once

#include "engine/core/Enum.h"

#include <optional>
#include <string>

namespace Tavrelo::Game {

LUMFERN_ENUM(TutorialStepOperation, Click, Drag, Slide, ClickDailog, Wait, WaitGrowth, WaitSynthesis,
             WaitForTips, WaitFlask, WaitGenEnergy, ChangeHomepageButtonsState, CheckAndClosePages,
             AutoScroll);

// How the target of a click is found.
LUMFERN_ENUM(TutorialStepSortMethod, Button, Slide, PlantButton, PlantCellButton, WorldCellButton,
             LabSlotViewButton);

// Where a player who left the game at a step resumes.
LUMFERN_ENUM(TutorialStepRollbackMethod, None, GobackOneStep, GoforwardOneStep);

// What the pointing hand does.
LUMFERN_ENUM(TutorialAnimationType, None, Click, Drag, Slide);

// Where the dialog stands; None shows no dialog.
LUMFERN_ENUM(TutorialDescLocation, None, Middle, LowMiddle, Bottom, Top);

// A milestone of the main tutorial.
struct TutorialTrack {
    static constexpr const char* type = "Tutorial";
    std::string desc;
    int index = 0;
    bool isFinal = false;
};

// One step of a tutorial.
struct TutorialStepConfig {
    TutorialStepOperation gOperation = TutorialStepOperation::Click;
    TutorialStepSortMethod gSortMethod = TutorialStepSortMethod::Button;
    TutorialStepRollbackMethod gRollbackMethod = TutorialStepRollbackMethod::None;
    TutorialAnimationType gAnimationType = TutorialAnimationType::None;
    TutorialDescLocation gDescLocation = TutorialDescLocation::LowMiddle;

    // A tap invokes this method of this component on this object. Where a list is searched, the object's
    // name is the id of the wanted plant or world.
    std::string gScriptTargetObjectName;
    std::string gClassTypeName;
    std::string gActionName;

    std::string gDragFrom;
    std::string gDragTo;
    // The highlighted object, or the container whose children are searched.
    std::string gSizeTargetObjectPath;

    // The text key of the dialog; empty for none.
    std::string gDailogStr;
    std::optional<TutorialTrack> gTracker;
    // Hide the dialog after this step, so that the next one enters anew.
    bool gNeedReloadDailog = false;
    // The delay before a click's target is bound, or how long a tip is shown.
    float gSecends = 0.0f;
    bool gIsPointerNeedsInvert = false;
    bool gHomepageButtonsState = true;
};

} // namespace Tavrelo::Game
