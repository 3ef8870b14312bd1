/*
 * Keeps the tree of nodes: who owns whom, how nodes are found and where they stand in the world. A
 * parent owns its children, and the World owns the scene roots; a node with neither a parent nor
 * isSceneRoot is the root of a template. Adopt and Detach are the two halves of a move and leave
 * activity alone, so Create, SetParent and others call Lifecycle afterwards. Places are stored
 * relative to the parent, and world values are worked out on each call by going up the tree.
 */
#include "engine/scene/node.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/types.h"

namespace merinth {
namespace {

/// A scale of 0 cannot be undone; that axis gives 0.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
    return {Ratio(value.x, scale.x), Ratio(value.y, scale.y), Ratio(value.z, scale.z)};
}

}  // namespace

Node::~Node() = default;

Node& Node::Create(std::string name, Ref<Node> parent) {
    Node& node = Adopt(std::unique_ptr<Node>(new Node), parent.Get());
    node.name = std::move(name);
    Lifecycle::Current().Refresh(node);
    return node;
}

// Unlike Create(), this does not refresh: the child's activity is not worked out until a later
// Lifecycle::Refresh reaches it.
Node& Node::AppendChild(std::string childName) {
    Node& child = Adopt(std::unique_ptr<Node>(new Node), this);
    child.name = std::move(childName);
    return child;
}

Node& Node::Adopt(std::unique_ptr<Node> tree, Node* newParent) {
    // Both must be set before Siblings() is called, which picks the list by them.
    tree->parent = newParent;
    tree->isSceneRoot = !newParent;
    return *tree->Siblings().emplace_back(std::move(tree));
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    if (!parent && !isSceneRoot) throw Failure("the template {} has no place in a scene", name);
    return parent ? parent->children : World::Current().roots;
}

// Hands ownership to the caller; dropping the result frees the whole subtree. `parent` keeps its
// old value until Adopt() sets it.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::SetActive(bool value) {
    if (std::exchange(active, value) != value) Lifecycle::Current().Refresh(*this);
}

bool Node::IsTemplate() const {
    return parent ? parent->IsTemplate() : !isSceneRoot;
}

void Node::Destroy() {
    if (IsTemplate()) throw Failure("the template {} cannot be destroyed", Path());
    // The flag is set before the refresh, which reads it and disables the subtree at once.
    // OnDestroy and the freeing wait for FreeDoomed().
    if (std::exchange(destroyed, true)) return;
    Lifecycle::Current().FreeAtFrameEnd(*this);
    Lifecycle::Current().Refresh(*this);
}

void Node::DestroyChildren() {
    // Goes over a copy of the list, as SetParent takes each child out of the real one.
    for (const auto& child : Children()) {
        // Destroyed first: as a scene root, a child that had been inactive only through its parent
        // would otherwise wake up.
        child->Destroy();
        child->SetParent(nullptr);
    }
}

// Marks the root, and so concerns the whole tree that this node is in.
void Node::MakePersistent() {
    Root().persistent = true;
}

Node& Node::Root() {
    return parent ? parent->Root() : *this;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Node::SetParent(Ref<Node> newParent, bool keepWorldPlace) {
    if (newParent.Get() == parent) return;
    // IsWithin() counts a node as within itself, so this also refuses the node as its own parent.
    if (newParent && newParent->IsWithin(*this)) throw Failure("{} cannot be put inside itself", Path());

    // Read before the move, since all three are worked out through the old parent.
    const Vec3 position = Position(), scale = Scale();
    const Quat rotation = Rotation();
    Adopt(Detach(), newParent.Get());
    if (keepWorldPlace) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
        localScale = parent ? Unscaled(scale, parent->Scale()) : scale;
    }
    // The new parent may be active where the old one was not, or the other way round.
    Lifecycle::Current().Refresh(*this);
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Failure("{} ({}) has no child {}", Path(), Origin(), index);
    return *children[index];
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.push_back(child.get());
    return snapshot;
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::unique_ptr<Node> self = Detach();
    // The index counts without the node itself, which is already out: in A, B, C, moving A to 1
    // gives B, A, C. Indexes out of range are clamped, so 9 puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

Ref<Node> Node::Find(std::string_view path) const {
    // An empty rest ends the recursion: the path has led here.
    if (path.empty()) return const_cast<Node*>(this);
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    if (step == ".") return Find(rest);
    if (step == "..") return parent ? parent->Find(rest) : nullptr;
    // Several children may share a name. If the first "A" has no "B", the search for "A/B" goes on
    // with the next "A".
    for (const auto& child : children)
        if (child->name == step && !child->destroyed)
            if (Ref<Node> found = child->Find(rest)) return found;
    return {};
}

Node& Node::At(std::string_view path) const {
    const Ref<Node> found = Find(path);
    if (!found) throw Failure("{} ({}) has no \"{}\"", Path(), Origin(), path);
    return *found;
}

// Tries the path from this node, then from its descendants level by level, so a start nearer to
// this node wins.
Ref<Node> Node::FindDeep(std::string_view wanted) const {
    std::vector<const Node*> queue{this};
    for (size_t next = 0; next < queue.size(); ++next) {
        if (Ref<Node> found = queue[next]->Find(wanted)) return found;
        // Childless nodes are not queued: their parent's Find() has already compared their names,
        // and no child can be found below them.
        for (const auto& child : queue[next]->children)
            if (!child->children.empty() && !child->destroyed) queue.push_back(child.get());
    }
    return {};
}

std::string Node::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

std::string Node::Origin() const {
    return file ? fmt::format("{}:{}", file, line) : std::string();
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw Failure("{} ({}) has no {}", Path(), Origin(), ReadableName(type));
}

Ref<Component> Node::Get(const TypeInfo& type) const {
    for (const auto& component : components)
        if (component->Type().IsA(type)) return component.get();
    return {};
}

// Sets owner and type, which Lifecycle reads, but calls nothing; Add() does the refresh.
Component& Node::Attach(const TypeInfo& type) {
    if (!type.make) throw Failure("{} is abstract", type.name);
    Component& component = *components.emplace_back(type.make());
    component.ownerNode = this;
    component.typeInfo = &type;
    return component;
}

Component& Node::Add(const std::type_info& type) {
    Component& component = Attach(TypeOf(type));
    Lifecycle::Current().Refresh(component);
    return component;
}

bool Node::Send(std::string_view operation, std::string_view argument) {
    bool isAnswered = false;
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        const OperationInfo* found = component.Type().FindOperation(operation);
        if (!found || component.removedFlag) continue;
        // Counts as answered once an operation is found, whatever comes of the call.
        isAnswered = true;
        Guarded(&component, [&] { found->call(component, {std::string(argument)}); });
    }
    return isAnswered;
}

// Applies scale, rotation and position of each node up to the root. With position (10, 0, 0),
// scale 2 and no rotation, (1, 0, 0) becomes (12, 0, 0).
Vec3 Node::ToWorld(Vec3 point) const {
    for (const Node* node = this; node; node = node->parent)
        point = node->localPosition + node->localRotation * (node->localScale * point);
    return point;
}

// Undoes ToWorld() in reverse, from the root down: (12, 0, 0) less the position is (2, 0, 0), and
// divided by the scale (1, 0, 0). The conjugate undoes a rotation only if its length is 1.
Vec3 Node::ToLocal(Vec3 point) const {
    if (parent) point = parent->ToLocal(point);
    return Unscaled(glm::conjugate(localRotation) * (point - localPosition), localScale);
}

// localPosition is already in the parent's space, so the node's own scale and rotation play no
// part.
Vec3 Node::Position() const {
    return parent ? parent->ToWorld(localPosition) : localPosition;
}
Quat Node::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}
Vec3 Node::Scale() const {
    return parent ? parent->Scale() * localScale : localScale;
}
Mat4 Node::WorldMatrix() const {
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

void Node::SetPosition(Vec3 position) {
    localPosition = parent ? parent->ToLocal(position) : position;
}

void Node::SetRotation(Quat rotation) {
    localRotation = parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation;
}

void Node::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    // A point at the node's own position gives no direction, and the rotation stays as it is.
    if (direction != Vec3{}) SetRotation(LookRotation(direction, up));
}

}  // namespace merinth
