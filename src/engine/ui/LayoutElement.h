#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Tavrelo {

// Tells a layout what size to give this node, or to leave it alone.
class LayoutElement : public Component {
public:
    // Negative on an axis that is left to the content.
    Vec2 PreferredSize() const { return m_preferredSize; }
    void SetPreferredSize(Vec2 size);
    void SetPreferredWidth(float width) { SetPreferredSize({width, m_preferredSize.y}); }
    void SetPreferredHeight(float height) { SetPreferredSize({m_preferredSize.x, height}); }

    bool IgnoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

private:
    Vec2 m_preferredSize{-1, -1};
    bool m_ignoreLayout = false;
};

} // namespace Tavrelo
