#pragma once

#include "engine/scene/Component.h"

namespace Tavrelo {

// Fades or locks everything on and under its node.
class CanvasGroup : public Component {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = std::clamp(alpha, 0.0f, 1.0f); }

    // Off: the controls inside take touches but do nothing.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    // Off: touches pass through to what is behind.
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

    // False when a group on or above the node is not interactable.
    static bool AllowsInteraction(const Node& node);

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

} // namespace Tavrelo
