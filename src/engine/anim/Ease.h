#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo {

LUMFERN_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
             InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InBack, OutBack,
             InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce, Step);

// How far along a change is when that fraction of its time has passed. Every ease ends at exactly 1.
float ApplyEase(Ease ease, float progress);

} // namespace Tavrelo
