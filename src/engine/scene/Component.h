#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Routine.h"

#include <concepts>
#include <vector>

namespace Tavrelo {

class Node;
template <typename T>
class Registration;

// A piece of behaviour attached to a node. Components are made by Node::Add or by a template, and are
// default-constructible; whatever needs the node belongs in OnCreate.
class Component : public Object {
public:
    Node& GetNode() const { return *m_node; }

    // The component's own switch, and whether it runs: switched on, on a node active in the scene.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_running; }

    // Removes this component alone. Its hooks run now, and its memory lasts until the end of the frame.
    void RemoveFromNode();
    bool IsDestroyed() const { return m_destroyed; }
    // False while a template is still setting its fields.
    bool IsCreated() const { return m_created; }

    // The first step runs inside the call. Routines end when the node is hidden or destroyed, and none
    // starts on a hidden node.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    // Runs once, shown or not, when the whole template is built; children come before their parents.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // These reach the components of every active node.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // The node's size or pivot changed, by itself or through its anchors.
    virtual void OnRectChanged() {}
    // A child came, went, moved among its siblings, or was shown, hidden or resized.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class Scene;

    // Only classes that override a per-frame hook are visited each frame.
    template <typename T>
    void NoteFrameHooks() {
        using Inherited = void (Component::*)();
        m_updates = !requires {
            requires std::same_as<decltype(&T::OnUpdate), Inherited>;
        };
        m_lateUpdates = !requires {
            requires std::same_as<decltype(&T::OnLateUpdate), Inherited>;
        };
    }

    void RunHook(void (Component::*hook)(), const char* hookName);
    void Create();
    void RefreshRunning();
    void Finish();

    Node* m_node = nullptr;
    std::vector<RoutineHandle> m_routines;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_destroyed = false;
    bool m_updates = false;
    bool m_lateUpdates = false;
    bool m_listed = false;
};

} // namespace Tavrelo
