/*
 * Answers whether a node's controls may act by walking up its parents: a single locked group on
 * the way is enough, whatever nearer groups say.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Registry.h"

namespace Tavrelo {

LUMFERN_COMPONENT(CanvasGroup)
    .Field("alpha", &CanvasGroup::SetAlpha)
    .Field("interactable", &CanvasGroup::SetInteractable)
    .Field("raycast", &CanvasGroup::SetBlocksRaycasts);

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* ancestor = &node; ancestor; ancestor = ancestor->Parent()) {
        const CanvasGroup* group = ancestor->Get<CanvasGroup>();
        // A group that is switched off locks nothing.
        if (group && group->Enabled() && !group->Interactable()) {
            return false;
        }
    }
    return true;
}

} // namespace Tavrelo
