#pragma once

#include "engine/ui/Layout.h"

namespace Tavrelo {

// Makes its node as large as its text or its layout group would like to be. It grows from the pivot.
class ContentSizeFitter : public LayoutController {
public:
    void SetFitWidth(bool fit);
    void SetFitHeight(bool fit);
    void SetMinSize(Vec2 size);
    void SetMaxSize(Vec2 size);

    // None on an axis that it leaves alone.
    std::optional<float> FittedSize(int axis) const;

protected:
    void FitSelf(int axis) override;

private:
    std::array<bool, 2> m_fits{};
    Vec2 m_minSize{0, 0};
    Vec2 m_maxSize{std::numeric_limits<float>::max()};
};

} // namespace Tavrelo
