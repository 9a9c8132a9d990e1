/*
 * Sizes a node to the preferred size that Layout reports, one axis at a time and within limits.
 * Each setter marks the layout dirty, so the new size comes with a later layout pass.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/Registry.h"

namespace Tavrelo {

LUMFERN_COMPONENT(ContentSizeFitter)
    .Field("width", &ContentSizeFitter::SetFitWidth)
    .Field("height", &ContentSizeFitter::SetFitHeight)
    .Field("min", &ContentSizeFitter::SetMinSize)
    .Field("max", &ContentSizeFitter::SetMaxSize);

void ContentSizeFitter::SetFitWidth(bool fit) {
    m_fits[0] = fit;
    SetLayoutDirty();
}

void ContentSizeFitter::SetFitHeight(bool fit) {
    m_fits[1] = fit;
    SetLayoutDirty();
}

void ContentSizeFitter::SetMinSize(Vec2 size) {
    m_minSize = size;
    SetLayoutDirty();
}

void ContentSizeFitter::SetMaxSize(Vec2 size) {
    m_maxSize = size;
    SetLayoutDirty();
}

std::optional<float> ContentSizeFitter::FittedSize(int axis) const {
    const std::optional<float> size =
        m_fits[axis] && Enabled() ? Layout::PreferredSize(GetNode(), axis) : std::nullopt;
    // An axis that is not fitted, or has no preferred size, keeps its present size.
    if (!size) {
        return std::nullopt;
    }
    // The minimum is applied last and wins: a preferred 500 with a maximum of 300 and a minimum of
    // 400 gives 400.
    return std::max(m_minSize[axis], std::min(*size, m_maxSize[axis]));
}

void ContentSizeFitter::FitSelf(int axis) {
    const std::optional<float> size = FittedSize(axis);
    if (size && axis == 0) {
        GetNode().SetWidth(*size);
    } else if (size) {
        GetNode().SetHeight(*size);
    }
}

} // namespace Tavrelo
