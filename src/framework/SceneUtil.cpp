/*
 * Small helpers that add, destroy and re-dress nodes.
 */
#include "framework/SceneUtil.h"

#include "engine/anim/ClipPlayer.h"

namespace Tavrelo::Framework::Util {

Node& AddChildFromPrefab(Node& parent, const Template& prefab, const std::string& name) {
    Node& child = prefab.Instantiate(&parent);
    if (!name.empty()) {
        child.SetName(name);
    }
    return child;
}

void SafeDestroy(Ref<Node>& node) {
    // The handle is emptied before Destroy runs, so code that Destroy triggers already finds it
    // empty, and a second call does nothing.
    if (Node* alive = std::exchange(node, {}).Get()) {
        alive->Destroy();
    }
}

void ChangeSpinesAnimation(ClipPlayer& player, const Template& character) {
    player.GetNode().SetActive(false);
    player.SetCharacter(character);
    // The node ends up active even if it was hidden before the call.
    player.GetNode().SetActive(true);
}

void ChangeSpinesAnimation(ClipPlayer& player, const Bundle& bundle, std::string_view assetName) {
    ChangeSpinesAnimation(player, bundle.LoadTemplate(assetName));
}

} // namespace Tavrelo::Framework::Util
