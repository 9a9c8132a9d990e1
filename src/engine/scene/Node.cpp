/*
 * Keeps the scene tree: creation, destruction, activity, parents, sibling order and lookup by
 * path. Link and Unlink edit the sibling list, which for a root belongs to the current scene, and
 * they raise the scene's structure version and notify the parent's components. Changes to a
 * subtree are made in passes, flags first and component hooks afterwards. Destroy hands the node
 * to the scene, which frees it later. Loops that may run hooks go over copies or by index, because
 * a hook may change the list.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"
#include "engine/scene/TypeName.h"

#include <algorithm>
#include <stdexcept>

namespace Tavrelo {

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() {
    for (Node* child : m_children) {
        delete child;
    }
    for (Component* component : m_components) {
        delete component;
    }
}

Node& Node::Create(std::string name, Node* parent) {
    Node* node = new Node(std::move(name));
    // A node made under one still being built joins that build, so Attach holds back its
    // components until CreateComponents runs.
    node->m_building = parent && parent->m_building;
    node->Link(parent);
    node->SpreadActive();
    // A child of a destroyed parent is still linked, so that it is freed with the parent, but it
    // is marked and expired at once and its components are never created.
    if (parent && parent->m_destroyed) {
        node->MarkDestroyed();
        node->ExpireSubtree();
    }
    return *node;
}

void Node::Destroy() {
    if (m_destroyed) {
        return;
    }
    // The order matters. Marking the whole subtree first makes a nested Destroy from a hook return
    // at once; unlinking next lets the parent's hook see the list without this node; expiry comes
    // last, after the components have finished.
    MarkDestroyed();
    Unlink();
    Scene::Current().m_destroyedNodes.emplace_back(this);
    FinishComponents();
    ExpireSubtree();
}

void Node::DestroyChildren() {
    for (Node* child : Children()) {
        child->Destroy();
    }
}

void Node::MarkDestroyed() {
    m_destroyed = true;
    m_activeInScene = false;
    for (Component* component : m_components) {
        component->m_destroyed = true;
    }
    for (Node* child : m_children) {
        child->MarkDestroyed();
    }
}

// Parents go first, so that they can still use their children.
void Node::FinishComponents() {
    for (Component* component : std::vector(m_components)) {
        component->Finish();
    }
    for (Node* child : Children()) {
        child->FinishComponents();
    }
}

void Node::ExpireSubtree() {
    Expire();
    for (Component* component : m_components) {
        component->Expire();
    }
    for (Node* child : m_children) {
        child->ExpireSubtree();
    }
}

std::string Node::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void Node::SetActive(bool active) {
    if (m_activeSelf == active) {
        return;
    }
    m_activeSelf = active;
    ++Scene::Current().m_structureVersion;
    NotifyParent();
    RefreshActive();
}

// All flags settle before any hook runs, so hooks see the tree as it will be.
void Node::RefreshActive() {
    const bool wasActive = m_activeInScene;
    SpreadActive();
    if (m_activeInScene != wasActive) {
        RefreshComponents();
    }
}

void Node::SpreadActive() {
    const bool active = m_activeSelf && !m_destroyed && (!m_parent || m_parent->m_activeInScene);
    // A child's flag depends on this one and its own switch, so when this flag does not change the
    // walk can stop. A child that is switched off stays false when its parent turns on, and its
    // subtree is not visited.
    if (std::exchange(m_activeInScene, active) != active) {
        for (Node* child : m_children) {
            child->SpreadActive();
        }
    }
}

void Node::RefreshComponents() {
    for (Node* child : Children()) {
        // A child switched off by itself was inactive before and remains so, hence nothing below
        // it needs refreshing.
        if (child->m_activeSelf) {
            child->RefreshComponents();
        }
    }
    for (Component* component : std::vector(m_components)) {
        component->RefreshRunning();
    }
}

void Node::CreateComponents() {
    // Children go first, so a parent's components are created when those below already exist.
    for (Node* child : Children()) {
        child->CreateComponents();
    }
    for (Component* component : std::vector(m_components)) {
        component->Create();
    }
}

void Node::FinishBuilding() {
    m_building = false;
    for (Node* child : m_children) {
        child->FinishBuilding();
    }
}

void Node::Attach(Component* component) {
    component->m_node = this;
    m_components.push_back(component);
    // Three cases: on a destroyed node the component expires without being created, during a build
    // it waits for CreateComponents, and otherwise it is created and started before Add returns.
    if (m_destroyed) {
        component->m_destroyed = true;
        component->Expire();
    } else if (!m_building) {
        component->Create();
        component->RefreshRunning();
    }
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("\"{}\" has no {}", Path(), ShortTypeName(type)));
}

Node& Node::Root() {
    return m_parent ? m_parent->Root() : *this;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

void Node::SetParent(Node* parent, Keep keep) {
    if (m_destroyed || parent == m_parent) {
        return;
    }
    // IsInside counts the node itself, so this refuses a node as its own parent as well as a
    // descendant, either of which would close the tree into a loop.
    if (parent && parent->IsInside(*this)) {
        throw std::logic_error(fmt::format("\"{}\" cannot be put inside itself", Path()));
    }
    if (parent && parent->m_destroyed) {
        Destroy();
        return;
    }
    // Both are copied while the old parent still applies; after Link they would be worked out from
    // the new one.
    const Affine world = WorldTransform();
    const Vec2 size = m_size;
    Unlink();
    Link(parent);
    InvalidateWorld();
    RefreshRect();
    if (keep == Keep::World) {
        // Restores the size through the size delta, leaving the anchors alone: a node 100 wide
        // with anchors 0 to 1 under a parent 300 wide gets a delta of -200.
        SetSize(size);
        SetWorldTransform(world);
    }
    RefreshActive();
}

std::vector<Node*>& Node::Siblings() const {
    return m_parent ? m_parent->m_children : Scene::Current().m_roots;
}

void Node::Link(Node* parent) {
    m_parent = parent;
    Siblings().push_back(this);
    ++Scene::Current().m_structureVersion;
    NotifyParent();
}

// The link to the parent stays, so that a destroyed node still knows where it was.
void Node::Unlink() {
    std::erase(Siblings(), this);
    ++Scene::Current().m_structureVersion;
    NotifyParent();
}

void Node::NotifyParent() {
    if (m_parent) {
        m_parent->NotifyComponents(&Component::OnChildrenChanged, "OnChildrenChanged");
    }
}

void Node::NotifyComponents(void (Component::*hook)(), const char* hookName) {
    for (size_t index = 0; index < m_components.size(); ++index) {
        Component& component = *m_components[index];
        if (component.m_created && !component.m_destroyed) {
            component.RunHook(hook, hookName);
        }
    }
}

int Node::SiblingIndex() const {
    const std::vector<Node*>& siblings = Siblings();
    // A destroyed node is no longer in the list, so the answer is then the list's size.
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (m_destroyed) {
        return;
    }
    std::vector<Node*>& siblings = Siblings();
    // A live node is in its own list, so the upper bound is at least 0. SetAsLastSibling relies on
    // the clamp by passing the size itself.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) {
        return;
    }
    // Removing before inserting makes the index the final place: in A B C D, moving A to 2 gives B
    // C A D.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    ++Scene::Current().m_structureVersion;
    NotifyParent();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

// Names may hold slashes, so the path is matched against each name and not split first.
Node* Node::Find(std::string_view path) const {
    if (path.empty()) {
        return const_cast<Node*>(this);
    }
    // Matches one step and searches on from there. With a child named "a/b", the path "a/b/c"
    // leaves "/c", so that child looks for "c"; a child named "a" fails on "abc", as "bc" does not
    // begin with a slash. A branch that leads nowhere gives null, and the next child is tried.
    const auto continueAt = [path](const Node* next, std::string_view step) -> Node* {
        if (!next || !path.starts_with(step)) {
            return nullptr;
        }
        const std::string_view rest = path.substr(step.size());
        if (rest.empty()) {
            return const_cast<Node*>(next);
        }
        return rest.front() == '/' ? next->Find(rest.substr(1)) : nullptr;
    };
    for (const Node* child : m_children) {
        if (Node* found = continueAt(child, child->m_name)) {
            return found;
        }
    }
    // Tried after the children, so a child really named ".." wins over the parent.
    Node* above = continueAt(m_parent, "..");
    return above ? above : continueAt(this, ".");
}

Node& Node::Child(std::string_view path) const {
    Node* child = Find(path);
    if (!child) {
        throw std::runtime_error(fmt::format("\"{}\" has no child \"{}\"", Path(), path));
    }
    return *child;
}

} // namespace Tavrelo
