#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/ref.h"

namespace merinth {

class Component;
struct TypeInfo;

/// One object in a scene or a template: a name, a place, components and children.
class Node final : public Object {
public:
    /// Makes an empty, active node; without a parent, as a root of the current scene.
    static Node& Create(std::string name, Ref<Node> parent = {});
    ~Node() override;

    std::string name;
    std::string tag;
    int layer = 0;
    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};

    /// The node's own flag.
    bool IsActive() const { return active; }
    /// It and all above it are active, and it is in a scene.
    bool IsActiveInTree() const { return activeInTree; }
    void SetActive(bool value);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    /// Part of a template, which is in no scene and gets no callbacks.
    bool IsTemplate() const;

    /// Switches the node off for good at once, and frees it at the frame's end. Until then it stays a child of its
    /// parent and references to it hold.
    void Destroy();
    /// Also detaches them, so that the node is childless at once.
    void DestroyChildren();
    bool IsDestroyed() const { return destroyed; }
    /// Keeps this node's root through scene loads.
    void MakePersistent();

    Ref<Node> Parent() const { return parent; }
    Node& Root();
    /// An empty parent makes it a root. `keepWorldPlace` keeps it where it is seen; otherwise the local values stay.
    void SetParent(Ref<Node> newParent, bool keepWorldPlace = false);
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Node& Child(int index) const;
    /// A snapshot, so the tree may change during the walk.
    std::vector<Ref<Node>> Children() const;
    /// The children themselves, for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& ChildNodes() const { return children; }
    int SiblingIndex() const;
    /// An index beyond the last makes it the last.
    void SetSiblingIndex(int index);

    /// Follows "A/B" down (or ".." up), through inactive nodes too. Empty when there is none.
    Ref<Node> Find(std::string_view path) const;
    /// For a path that must exist: throws a Failure that names it and the content file.
    Node& At(std::string_view path) const;
    /// The shallowest node of this name below this one.
    Ref<Node> FindDeep(std::string_view wanted) const;
    std::string Path() const;
    /// "file:line" of the content that described it, or nothing for a node made by code.
    std::string Origin() const;

    /// The first component that is a T.
    template <class T>
    Ref<T> Get() const {
        return GetInterface<T>();
    }
    /// As Get, for an interface that is no component class. The pointer is for the current call only.
    template <class T>
    T* GetInterface() const {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    /// For a component that must exist: throws a Failure otherwise.
    template <class T>
    T& Require() const {
        T* found = GetInterface<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    /// On this node or the nearest above it.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Node* node = this; node; node = node->parent)
            if (Ref<T> found = node->Get<T>()) return found;
        return {};
    }
    /// On this node or the first below it in tree order, active or not.
    template <class T>
    Ref<T> GetInChildren() const {
        if (Ref<T> found = Get<T>()) return found;
        for (const auto& child : children)
            if (Ref<T> found = child->GetInChildren<T>()) return found;
        return {};
    }
    /// On this node and all below it in tree order, active or not.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> found;
        CollectInChildren(found);
        return found;
    }
    /// The T of each direct child that has one.
    template <class T>
    std::vector<Ref<T>> ChildrenWith() const {
        std::vector<Ref<T>> found;
        for (const auto& child : children)
            if (Ref<T> component = child->Get<T>()) found.push_back(component);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    Ref<Component> Get(const TypeInfo& type) const;

    /// On an active node the component is created and enabled at once; it starts later.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(typeid(T)));
    }
    Component& Add(const std::type_info& type);

    /// A named event: calls the operation of this name on every component that has one. Returns whether any had.
    bool Send(std::string_view operation, std::string_view argument = {});

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void LookAt(Vec3 point, Vec3 up = kUp);
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { localRotation = glm::normalize(localRotation * Euler(degrees)); }
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    Mat4 LocalMatrix() const { return Compose(localPosition, localRotation, localScale); }
    Mat4 WorldMatrix() const;

private:
    friend class Component;
    friend class Lifecycle;
    friend class TreeBuilder;
    friend class TreeCopier;
    friend class World;

    Node() = default;

    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& found) const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        for (const auto& child : children) child->CollectInChildren(found);
    }
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    /// These two change the tree without any callback.
    Node& AppendChild(std::string childName);
    Component& Attach(const TypeInfo& type);
    /// The parent's children, or the scene's roots.
    std::vector<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> Detach();
    /// Takes a loose tree into the scene, under `newParent` or as a root, without any callback.
    static Node& Adopt(std::unique_ptr<Node> tree, Node* newParent);

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    const char* file = nullptr;
    int line = 0;
    bool active = true;
    bool activeInTree = false;
    bool destroyed = false;
    bool isSceneRoot = false;
    bool persistent = false;
};

/// A deep copy under `parent`, or as a root. References into the original tree point into the copy; others stay.
/// It keeps the original's name, active flag and local place.
Node& Instantiate(const Node& original, Ref<Node> parent = {});
/// The same, at a place in the world.
Node& Instantiate(const Node& original, Vec3 position, Quat rotation = kNoRotation, Ref<Node> parent = {});

}  // namespace merinth
