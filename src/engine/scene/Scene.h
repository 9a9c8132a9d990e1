#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrelo {

// Owns the root nodes and runs the hooks of their components.
class Scene {
public:
    static Scene& Current();
    Scene() = default;
    Scene(const Scene&) = delete;
    ~Scene();

    // Oldest first.
    std::span<Node* const> Roots() const { return m_roots; }

    // Scene-wide searches see active nodes, newest root first. A path may begin at any depth, or at a root
    // when it begins with a slash.
    static Node* Find(std::string_view path);
    static std::vector<Node*> FindAll(std::string_view path);
    template <typename T>
    static T* FindComponent();

    // A scene is a name and a function that fills it. Loading waits for the end of the frame, then destroys
    // every root that is not kept across scenes.
    static void Define(std::string name, std::function<void()> fill);
    static void Load(std::string name);
    static const std::string& ActiveName();

    // Tells the components what happened to the application.
    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendQuit();

    // Destroys every root, kept or not, with its hooks.
    static void Clear();

    // Grows whenever a node is added, removed, reordered, shown or hidden, or a component starts or stops
    // running, so that lists derived from the tree know when to rebuild.
    std::uint64_t StructureVersion() const { return m_structureVersion; }

private:
    friend class Component;
    friend class FrameLoop;
    friend class Node;

    static Node* FindFirst(const std::function<bool(Node&)>& matches);
    static void Broadcast(const char* hookName, const std::function<void(Component&)>& hook);

    void Enlist(Component& component);
    void RunFirstFrames();
    void RunUpdates();
    void RunLateUpdates();
    void LoadPendingScene();
    void FreeDestroyed();

    std::vector<Node*> m_roots;
    std::vector<Component*> m_starting;
    std::vector<Component*> m_updating;
    std::vector<std::unique_ptr<Node>> m_destroyedNodes;
    std::vector<std::unique_ptr<Component>> m_destroyedComponents;
    std::map<std::string, std::function<void()>> m_definitions;
    std::string m_activeName;
    std::optional<std::string> m_pendingName;
    std::uint64_t m_structureVersion = 0;
};

template <typename T>
T* Scene::FindComponent() {
    Node* found = FindFirst([](Node& node) { return node.Get<T>() != nullptr; });
    return found ? found->Get<T>() : nullptr;
}

} // namespace Tavrelo
