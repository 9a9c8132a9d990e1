/*
 * Keeps the tree of nodes and decides when component hooks run. Enlisted components wait in one
 * list for their first frame and in another for updates, and a component gets no update before its
 * first-frame hook. A requested scene replaces the old one only in LoadPendingScene. Destroyed
 * nodes and components stay allocated until FreeDestroyed, which takes components that no longer
 * run off the lists before it frees anything.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include <algorithm>
#include <ranges>

namespace Tavrelo {

namespace {

// Visits parents before children, and stops when the visitor gives true.
template <typename Visitor>
bool VisitActive(Node& node, const Visitor& visit) {
    // An inactive node hides its whole subtree from the visit.
    if (!node.ActiveInScene()) {
        return false;
    }
    return visit(node) ||
           std::ranges::any_of(node.ChildSpan(), [&](Node* child) { return VisitActive(*child, visit); });
}

// Matches from the node upwards, taking one name off the end at each step. For "/Menu/Play", the
// node Play leaves "/Menu/", its parent Menu is asked about "/Menu" and leaves "/", which only a
// root accepts. Whole names must match: a node "ay" leaves "Pl" of "Play" and fails.
bool PathEndsWith(const Node& node, std::string_view path) {
    if (!path.ends_with(node.Name())) {
        return false;
    }
    path.remove_suffix(node.Name().size());
    if (path.empty()) {
        return true;
    }
    if (!node.Parent()) {
        return path == "/";
    }
    return path.size() > 1 && path.back() == '/' &&
           PathEndsWith(*node.Parent(), path.substr(0, path.size() - 1));
}

} // namespace

Scene& Scene::Current() {
    return Static<Scene>();
}

Scene::~Scene() {
    for (Node* root : m_roots) {
        delete root;
    }
}

Node* Scene::FindFirst(const std::function<bool(Node&)>& matches) {
    Node* found = nullptr;
    const auto visit = [&](Node& node) {
        found = matches(node) ? &node : nullptr;
        return found != nullptr;
    };
    const std::vector<Node*>& roots = Current().m_roots;
    for (auto root = roots.rbegin(); root != roots.rend() && !found; ++root) {
        VisitActive(**root, visit);
    }
    return found;
}

Node* Scene::Find(std::string_view path) {
    return FindFirst([&path](Node& node) { return PathEndsWith(node, path); });
}

std::vector<Node*> Scene::FindAll(std::string_view path) {
    std::vector<Node*> found;
    FindFirst([&](Node& node) {
        if (PathEndsWith(node, path)) {
            found.push_back(&node);
        }
        // False keeps the search going, so FindFirst visits every active node.
        return false;
    });
    return found;
}

void Scene::Define(std::string name, std::function<void()> fill) {
    Current().m_definitions[std::move(name)] = std::move(fill);
}

void Scene::Load(std::string name) {
    // Only the request is stored. A second call before the load replaces the first.
    Current().m_pendingName = std::move(name);
}

const std::string& Scene::ActiveName() {
    return Current().m_activeName;
}

void Scene::LoadPendingScene() {
    if (!m_pendingName) {
        return;
    }
    // The request is cleared before the scene is filled, so a Load called while filling stays
    // pending for the next time. An unknown name leaves the current scene as it is.
    const std::string name = *std::exchange(m_pendingName, std::nullopt);
    const auto definition = m_definitions.find(name);
    if (definition == m_definitions.end()) {
        Log::Error("There is no scene \"{}\"", name);
        return;
    }
    // Iterates over a copy because Destroy takes roots out of the list.
    for (Node* root : std::vector(m_roots)) {
        if (!root->m_keptAcrossScenes) {
            root->Destroy();
        }
    }
    m_activeName = name;
    // Runs a copy of the function, which stays intact if it defines its own scene name anew.
    Log::Catching(std::function(definition->second), "loading a scene");
    RunFirstFrames();
    // The old nodes are freed first, so that they no longer hold assets when unused ones are
    // released.
    FreeDestroyed();
    Assets::ReleaseUnused();
}

void Scene::Broadcast(const char* hookName, const std::function<void(Component&)>& hook) {
    // Collects the listeners before calling any, since a hook may change the tree. One that an
    // earlier hook destroyed is skipped.
    std::vector<Component*> listeners;
    for (Node* root : Current().m_roots) {
        VisitActive(*root, [&](Node& node) {
            listeners.insert(listeners.end(), node.m_components.begin(), node.m_components.end());
            return false;
        });
    }
    for (Component* listener : listeners) {
        if (!listener->m_destroyed) {
            Log::Catching([&] { hook(*listener); }, hookName);
        }
    }
}

void Scene::SendPause(bool paused) {
    Broadcast("OnApplicationPause", [paused](Component& listener) { listener.OnApplicationPause(paused); });
}

void Scene::SendFocus(bool focused) {
    Broadcast("OnApplicationFocus", [focused](Component& listener) { listener.OnApplicationFocus(focused); });
}

void Scene::SendQuit() {
    Broadcast("OnApplicationQuit", [](Component& listener) { listener.OnApplicationQuit(); });
}

// Pages go before the services that their hooks may call.
void Scene::Clear() {
    std::vector<Node*>& roots = Current().m_roots;
    // Takes the newest root that is not kept, and kept ones only when no other is left. Roots A
    // (kept), B and C go in the order C, B, A. The loop ends because Destroy shortens the list.
    while (!roots.empty()) {
        const auto page = std::find_if(roots.rbegin(), roots.rend(),
                                       [](const Node* root) { return !root->m_keptAcrossScenes; });
        (page == roots.rend() ? roots.back() : *page)->Destroy();
    }
}

// May be called repeatedly for one component. m_listed prevents a second entry among the updates,
// and a second entry in m_starting does no harm because RunFirstFrames checks m_started.
void Scene::Enlist(Component& component) {
    if (!component.m_started) {
        m_starting.push_back(&component);
    }
    if ((component.m_updates || component.m_lateUpdates) && !component.m_listed) {
        component.m_listed = true;
        m_updating.push_back(&component);
    }
}

// Hooks may add to these lists, so the loops go by index.
void Scene::RunFirstFrames() {
    // The size is read again on each turn, so a component enlisted by a hook gets its first frame
    // in this same pass. One that is not running at its turn loses its entry and must be enlisted
    // again.
    for (size_t index = 0; index < m_starting.size(); ++index) {
        Component& component = *m_starting[index];
        if (component.m_running && !component.m_started) {
            component.m_started = true;
            component.RunHook(&Component::OnFirstFrame, "OnFirstFrame");
        }
    }
    m_starting.clear();
}

void Scene::RunUpdates() {
    for (size_t index = 0; index < m_updating.size(); ++index) {
        Component& component = *m_updating[index];
        // A component enlisted by a hook during this pass is reached by the loop but skipped, as
        // it has not had its first frame yet.
        if (component.m_updates && component.m_running && component.m_started) {
            component.RunHook(&Component::OnUpdate, "OnUpdate");
        }
    }
}

void Scene::RunLateUpdates() {
    for (size_t index = 0; index < m_updating.size(); ++index) {
        Component& component = *m_updating[index];
        if (component.m_lateUpdates && component.m_running && component.m_started) {
            component.RunHook(&Component::OnLateUpdate, "OnLateUpdate");
        }
    }
}

void Scene::FreeDestroyed() {
    std::erase_if(m_starting, [](const Component* component) { return !component->m_running; });
    std::erase_if(m_updating, [](Component* component) {
        // Clearing the mark of a component that stopped lets Enlist list it again when it returns.
        component->m_listed = component->m_running;
        return !component->m_listed;
    });
    // Moved out first, in case a destructor destroys something more.
    const auto components = std::exchange(m_destroyedComponents, {});
    // Locals die in reverse order, so the nodes are freed before the components.
    const auto nodes = std::exchange(m_destroyedNodes, {});
}

} // namespace Tavrelo
