/*
 * Turns a click step into the node to light and the view to invoke. Button steps name both in the
 * scene, while the others search below a list for the item with the right key.
 */
#include "tasks/views/TutorialTargetSearch.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "tasks/views/TutorialListItem.h"

namespace Tavrelo::Game {
namespace {

std::optional<TutorialTarget> SortButton(const TutorialStepConfig& step) {
    Node* highlight = Scene::Find(step.gSizeTargetObjectPath);
    if (!highlight) {
        return std::nullopt;
    }
    // Several objects may share the name; the first that carries the wanted class is taken.
    for (const Node* owner : Scene::FindAll(step.gScriptTargetObjectName)) {
        if (Component* view = Registry::FindComponent(*owner, step.gClassTypeName)) {
            return TutorialTarget{highlight, view};
        }
    }
    return std::nullopt;
}

// Searches depth first and skips an inactive node with all below it. A node without the component
// gives a null cast and the search goes on to its children. Here gScriptTargetObjectName holds an
// item's key.
std::optional<TutorialTarget> FindListedTarget(const TutorialStepConfig& step, Node& node) {
    if (!node.ActiveInScene()) {
        return std::nullopt;
    }
    Component* view = Registry::FindComponent(node, step.gClassTypeName);
    const auto* item = dynamic_cast<const TutorialListItem*>(view);
    if (item && item->TutorialKey() == step.gScriptTargetObjectName) {
        return TutorialTarget{node, view};
    }
    for (Node* child : node.ChildSpan()) {
        if (std::optional<TutorialTarget> target = FindListedTarget(step, *child)) {
            return target;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<TutorialTarget> FindTutorialTarget(const TutorialStepConfig& step) {
    if (step.gSortMethod == TutorialStepSortMethod::Button ||
        step.gSortMethod == TutorialStepSortMethod::PlantCellButton) {
        return SortButton(step);
    }
    Node* list = Scene::Find(step.gSizeTargetObjectPath);
    return list ? FindListedTarget(step, *list) : std::nullopt;
}

} // namespace Tavrelo::Game
