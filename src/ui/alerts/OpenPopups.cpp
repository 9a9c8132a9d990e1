/*
 * Asks the UI manager about each UIType in enum order and keeps those whose open page has a canvas
 * on the Dialog layer; a page without a canvas is left out.
 */
#include "ui/alerts/OpenPopups.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "framework/UIManager.h"

namespace Tavrelo::Game {

std::vector<UIType> OpenPopups() {
    std::vector<UIType> popups;
    for (const UIType type : EnumValues<UIType>()) {
        const Node* page = UIManager::Instance().GetOpenUI(type);
        const Canvas* canvas = page ? page->Get<Canvas>() : nullptr;
        if (canvas && canvas->Layer() == CanvasLayer::Dialog) {
            popups.push_back(type);
        }
    }
    return popups;
}

} // namespace Tavrelo::Game
