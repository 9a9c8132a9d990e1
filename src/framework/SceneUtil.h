#pragma once

#include "engine/assets/Bundle.h"
#include "engine/scene/Node.h"

namespace Tavrelo {
class ClipPlayer;
}

// The share of Util that works on nodes.
namespace Tavrelo::Framework::Util {

// The copy keeps the template's placement, and its name too unless one is given.
Node& AddChildFromPrefab(Node& parent, const Template& prefab, const std::string& name = {});
// Destroys the node if it still lives, and clears the handle.
void SafeDestroy(Ref<Node>& node);

// Puts another character in the player's place, at rest and shown.
void ChangeSpinesAnimation(ClipPlayer& player, const Template& character);
void ChangeSpinesAnimation(ClipPlayer& player, const Bundle& bundle, std::string_view assetName);

} // namespace Tavrelo::Framework::Util
