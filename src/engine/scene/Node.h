#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Affine.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Tavrelo {

// What stays as it was when a node changes parents.
enum class Keep { Local, World };

// An object of the scene: a named rectangle with components and children. Later siblings draw on top.
//
// Local space has its origin at the pivot, y up. World space has its origin at the middle of the screen; a
// root canvas sets its own node's size and scales it by 1/100, so a world unit is 100 canvas units.
class Node final : public Object {
public:
    // A node with no parent is a root of the scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    // Runs the hooks of the whole subtree and takes it out of the scene now. Its memory, and the links
    // inside it, last until the end of the frame, so the handler that destroyed it may carry on.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return m_destroyed; }
    // For a root: stay when another scene is loaded.
    void KeepAcrossScenes() { m_keptAcrossScenes = true; }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    // The names from the root down, joined by slashes.
    std::string Path() const;

    // The node's own switch, and whether it and all its ancestors are on.
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInScene() const { return m_activeInScene; }
    void SetActive(bool active);

    // The tree.
    Node* Parent() const { return m_parent; }
    Node& Root();
    void SetParent(Node* parent, Keep keep = Keep::Local);
    bool IsInside(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node& ChildAt(int index) const { return *m_children.at(index); }
    // A copy, so the loop over it may destroy or move children. ChildSpan is for loops that only read.
    std::vector<Node*> Children() const { return m_children; }
    std::span<Node* const> ChildSpan() const { return m_children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // By child path, hidden children included. The empty path is the node itself and ".." its parent.
    // Find gives null for what is missing; Child throws an error that names it.
    Node* Find(std::string_view path) const;
    Node& Child(std::string_view path) const;
    template <typename T>
    T* Find(std::string_view path) const;
    template <typename T>
    T& Child(std::string_view path) const;

    // Components, by class or by base class. Get gives null for what is missing; Require throws.
    template <typename T>
    T& Add();
    template <typename T>
    T* Get() const;
    template <typename T>
    T& Require() const;
    template <typename T>
    T& GetOrAdd();
    // These begin with the node itself, and include hidden nodes.
    template <typename T>
    T* GetInParents() const;
    template <typename T>
    T* GetInChildren() const;
    template <typename T>
    std::vector<T*> GetAllInChildren() const;
    std::span<Component* const> Components() const { return m_components; }

    // The rectangle. Anchors are fractions of the parent's rectangle, the pivot a fraction of this one.
    // A new node is 100 by 100 with everything at the centre.
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, m_anchorMax); }
    void SetAnchorMax(Vec2 max) { SetAnchors(m_anchorMin, max); }
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);
    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, m_anchoredPosition.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({m_anchoredPosition.x, y}); }
    // What the size adds to the distance between the anchors.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    // From the lower left anchor to that corner, and from the upper right anchor to that corner.
    Vec2 OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return m_anchoredPosition + m_sizeDelta * (1.0f - m_pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }
    // The resulting size. The setters keep the anchors.
    Vec2 Size() const { return m_size; }
    float Width() const { return m_size.x; }
    float Height() const { return m_size.y; }
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    // Fills the parent.
    void Stretch();
    Rect LocalRect() const;
    // The upright box around the rectangle.
    Rect WorldRect() const;

    // Placement. The local position runs from the parent's pivot to this one; angles are degrees,
    // anticlockwise.
    Vec2 LocalPosition() const { return AnchorPoint() + m_anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);
    Vec2 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale, scale)); }
    Vec2 WorldScale() const;
    float Rotation() const { return m_rotation; }
    void SetRotation(float degrees);

    const Affine& WorldTransform() const;
    Vec2 LocalToWorld(Vec2 point) const { return WorldTransform().Apply(point); }
    Vec2 WorldToLocal(Vec2 point) const { return WorldTransform().Inverse().Apply(point); }

private:
    friend class Component;
    friend class Scene;
    friend class TemplateBuilder;

    explicit Node(std::string name);

    void Attach(Component* component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    template <typename T>
    void CollectInChildren(std::vector<T*>& found) const;

    std::vector<Node*>& Siblings() const;
    void Link(Node* parent);
    void Unlink();
    void NotifyParent();
    void NotifyComponents(void (Component::*hook)(), const char* hookName);

    void RefreshActive();
    void SpreadActive();
    void RefreshComponents();
    void CreateComponents();
    void FinishBuilding();
    void MarkDestroyed();
    void FinishComponents();
    void ExpireSubtree();

    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void RefreshRect(bool pivotMoved = false);
    void InvalidateWorld();
    void SetWorldTransform(const Affine& world);

    std::string m_name;
    std::string m_tag;
    Node* m_parent = nullptr;
    // Both are owned. They are plain pointers so that they can be handed out as spans.
    std::vector<Node*> m_children;
    std::vector<Component*> m_components;

    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_anchoredPosition{0.0f, 0.0f};
    Vec2 m_sizeDelta{100.0f, 100.0f};
    Vec2 m_size{100.0f, 100.0f};
    Vec2 m_scale{1.0f, 1.0f};
    float m_rotation = 0.0f;
    mutable Affine m_world;
    mutable bool m_worldStale = true;

    bool m_activeSelf = true;
    bool m_activeInScene = true;
    bool m_building = false;
    bool m_destroyed = false;
    bool m_keptAcrossScenes = false;
};

template <typename T>
T* Node::Find(std::string_view path) const {
    const Node* node = Find(path);
    return node ? node->Get<T>() : nullptr;
}

template <typename T>
T& Node::Child(std::string_view path) const {
    return Child(path).Require<T>();
}

template <typename T>
T& Node::Add() {
    T* component = new T();
    static_cast<Component*>(component)->NoteFrameHooks<T>();
    Attach(component);
    return *component;
}

template <typename T>
T* Node::Get() const {
    for (Component* component : m_components) {
        if (T* match = dynamic_cast<T*>(component)) {
            return match;
        }
    }
    return nullptr;
}

template <typename T>
T& Node::Require() const {
    T* component = Get<T>();
    if (!component) {
        ThrowMissing(typeid(T));
    }
    return *component;
}

template <typename T>
T& Node::GetOrAdd() {
    T* component = Get<T>();
    return component ? *component : Add<T>();
}

template <typename T>
T* Node::GetInParents() const {
    for (const Node* node = this; node; node = node->m_parent) {
        if (T* component = node->Get<T>()) {
            return component;
        }
    }
    return nullptr;
}

template <typename T>
T* Node::GetInChildren() const {
    if (T* component = Get<T>()) {
        return component;
    }
    for (const Node* child : m_children) {
        if (T* component = child->GetInChildren<T>()) {
            return component;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Node::GetAllInChildren() const {
    std::vector<T*> found;
    CollectInChildren(found);
    return found;
}

template <typename T>
void Node::CollectInChildren(std::vector<T*>& found) const {
    for (Component* component : m_components) {
        if (T* match = dynamic_cast<T*>(component)) {
            found.push_back(match);
        }
    }
    for (const Node* child : m_children) {
        child->CollectInChildren(found);
    }
}

} // namespace Tavrelo
