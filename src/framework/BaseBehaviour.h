#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <string_view>

namespace Tavrelo::Framework {

// The base of every view. It drops its subscriptions to the bus when disabled, destroyed or released, so
// views subscribe in OnEnable. Overrides of OnDisable, OnDestroy and OnRelease call the base version.
class BaseBehaviour : public Component {
public:
    void Release() { OnRelease(); }

    // By child path from this view's node; the empty path is the node itself. Looking up is cheap, so views
    // need not keep the results. Child throws an error that names what is missing; FindChild gives null.
    Node& Child(std::string_view path) const { return GetNode().Child(path); }
    template <typename T>
    T& Child(std::string_view path) const {
        return GetNode().Child<T>(path);
    }
    Node* FindChild(std::string_view path) const { return GetNode().Find(path); }
    template <typename T>
    T* FindChild(std::string_view path) const {
        return GetNode().Find<T>(path);
    }
    // A component of this view's own node.
    template <typename T>
    T& Sibling() const {
        return GetNode().Require<T>();
    }

protected:
    virtual void OnRelease();
    void OnDisable() override;
    void OnDestroy() override;

    // The text or image is that of the child, or else the first below it, such as a button's caption.
    void SetTextAt(std::string_view path, std::string_view text) const;
    void SetSpriteAt(std::string_view path, const Sprite& sprite) const;
    void SetColorAt(std::string_view path, Color color) const;
    void SetActiveAt(std::string_view path, bool active) const { Child(path).SetActive(active); }

    // Makes this the handler of the button at the path, in place of any that this view gave it before. It is
    // not called once the view is destroyed, so it may capture `this`.
    void WhenClicked(std::string_view path, std::function<void()> handler);
    template <typename View>
    void WhenClicked(std::string_view path, void (View::*handler)()) {
        WhenClicked(path, [view = static_cast<View*>(this), handler] { (view->*handler)(); });
    }

    // Calls the action after a while, unless the view is hidden or destroyed first.
    RoutineHandle CallAfter(float seconds, std::function<void()> action);
};

} // namespace Tavrelo::Framework
