#pragma once

#include "engine/core/Enum.h"
#include "framework/BaseBehaviour.h"

#include <string>

namespace Tavrelo::Framework {

// Shows the current world's background of a bar in its node's image.
class BackgroundLoader : public BaseBehaviour {
public:
    LUMFERN_NESTED_ENUM(TargetType, ButtonBar, TipsBar);

    void ReloadBackground();

    TargetType Mode = TargetType::ButtonBar;

protected:
    void OnEnable() override;

private:
    // The names of the sprites, for a button bar and for a tips bar.
    static std::string UpdateBackground();
    static std::string UpdateTips();

    std::string m_LastWorldId;
};

} // namespace Tavrelo::Framework
