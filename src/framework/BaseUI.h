#pragma once

#include "engine/core/Params.h"
#include "framework/BaseBehaviour.h"

namespace Tavrelo::Framework {

// A view that is opened with parameters. They arrive after OnEnable and before OnFirstFrame.
class BaseUI : public BaseBehaviour {
public:
    virtual void SetUIParams(const Params& params) { uiParams = params; }

    Params uiParams;
};

} // namespace Tavrelo::Framework
