/*
 * Shared plumbing of the views: the setters resolve a path through Child, then change the first
 * fitting component on that node or below it. Disabling, destroying and releasing each drop the
 * view's subscriptions, whichever comes first.
 */
#include "framework/BaseBehaviour.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MessageCenter.h"

namespace Tavrelo::Framework {

namespace {

template <typename T>
T& FirstOnOrUnder(const Node& node) {
    T* found = node.GetInChildren<T>();
    return found ? *found : node.Require<T>();
}

// The action is taken by value so that the routine itself keeps it alive through the wait.
Routine WaitThenCall(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

void BaseBehaviour::OnRelease() {
    UnsubscribeAll(this);
}

void BaseBehaviour::OnDisable() {
    UnsubscribeAll(this);
}

void BaseBehaviour::OnDestroy() {
    UnsubscribeAll(this);
}

void BaseBehaviour::SetTextAt(std::string_view path, std::string_view text) const {
    FirstOnOrUnder<Text>(Child(path)).SetText(text);
}

void BaseBehaviour::SetSpriteAt(std::string_view path, const Sprite& sprite) const {
    FirstOnOrUnder<Image>(Child(path)).SetSprite(sprite);
}

void BaseBehaviour::SetColorAt(std::string_view path, Color color) const {
    FirstOnOrUnder<Graphic>(Child(path)).SetColor(color);
}

void BaseBehaviour::WhenClicked(std::string_view path, std::function<void()> handler) {
    Button& button = Child<Button>(path);
    // Views may wire their buttons on every enabling; without the removal one tap would run the
    // handler several times.
    button.onClick.Remove(this);
    button.onClick.Add(this, std::move(handler));
}

RoutineHandle BaseBehaviour::CallAfter(float seconds, std::function<void()> action) {
    return StartRoutine(WaitThenCall(seconds, std::move(action)));
}

} // namespace Tavrelo::Framework
