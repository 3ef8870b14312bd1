/*
 * Makes a copy of a live node tree and puts it into the scene under a parent. The shape pass
 * records which copy stands for which original, and the field pass uses that map to turn
 * references within the tree to the copies, while references leading outside keep their target.
 * Both Instantiate functions call Refresh last, when the copy is complete.
 */
#include <unordered_map>

#include "engine/scene/lifecycle.h"
#include "engine/scene/types.h"

namespace merinth {

/// Copies a tree in two passes: its shape, then its fields, whose references can by then be turned to the copies.
class TreeCopier {
public:
    /// The copy is in the scene but has had no callback yet.
    static Node& Copy(const Node& original, Ref<Node> parent) {
        TreeCopier copier;
        std::unique_ptr<Node> copy(new Node);
        copier.CopyShape(original, *copy);
        for (auto [from, to] : copier.components) copier.CopyFields(from->Type(), from, to);
        return Node::Adopt(std::move(copy), parent.Get());
    }

private:
    void CopyShape(const Node& from, Node& to) {
        copies[&from] = &to;
        to.name = from.name;
        to.tag = from.tag;
        to.layer = from.layer;
        to.localPosition = from.localPosition;
        to.localRotation = from.localRotation;
        to.localScale = from.localScale;
        to.active = from.active;
        to.file = from.file;
        to.line = from.line;
        for (const auto& component : from.components) {
            // Removed components and destroyed children are left out and never enter the map, so a
            // copied reference to one of them still names the original.
            if (component->removedFlag) continue;
            Component& copy = to.Attach(component->Type());
            copy.enabledFlag = component->enabledFlag;
            copies[component.get()] = &copy;
            components.emplace_back(component.get(), &copy);
        }
        for (const auto& child : from.children)
            if (!child->destroyed) CopyShape(*child, to.AppendChild({}));
    }

    void CopyFields(const TypeInfo& type, void* from, void* to) const {
        // Each level lists only the fields it declares itself, so the base classes are walked as
        // well. `from` and `to` must be a Component* or a record's address, as `locate` expects.
        for (const TypeInfo* level = &type; level; level = level->Base())
            for (const FieldInfo& field : level->ownFields)
                CopyValue(*field.type, field.locate(from), field.locate(to));
    }

    void CopyValue(const ValueType& type, void* from, void* to) const {
        switch (type.kind) {
            case ValueType::Kind::Plain: return type.copy(from, to);
            case ValueType::Kind::Record: return CopyFields(TypeOf(*type.id), from, to);
            case ValueType::Kind::Reference: return Redirect(*static_cast<Handle*>(to) = *static_cast<Handle*>(from));
            case ValueType::Kind::Event:
                // The loop runs over the bindings just assigned to the copy; the original's stay
                // as they are.
                for (Binding& binding :
                     static_cast<EventBase*>(to)->bindings = static_cast<EventBase*>(from)->bindings) {
                    Redirect(binding.target);
                    Redirect(binding.argument.object);
                }
                return;
            case ValueType::Kind::List:
                // Entries are copied one by one, so that references inside a list, or inside
                // records in a list, are redirected too.
                type.resize(to, type.size(from));
                for (size_t i = 0; i < type.size(from); ++i) CopyValue(*type.entry, type.at(from, i), type.at(to, i));
                return;
        }
    }

    void Redirect(Handle& reference) const {
        // A door's reference to its own handle moves to the copied handle; one to a player outside
        // the tree is not in the map and stays. An empty reference finds nothing either.
        if (const auto copy = copies.find(reference.GetObject()); copy != copies.end())
            reference = Handle(copy->second);
    }

    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<Component*, Component*>> components;
};

Node& Instantiate(const Node& original, Ref<Node> parent) {
    Node& copy = TreeCopier::Copy(original, parent);
    Lifecycle::Current().Refresh(copy);
    return copy;
}

Node& Instantiate(const Node& original, Vec3 position, Quat rotation, Ref<Node> parent) {
    Node& copy = TreeCopier::Copy(original, parent);
    // Placed after the copy has its parent but before Refresh, so that the components' first
    // callbacks already find it where it belongs.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    Lifecycle::Current().Refresh(copy);
    return copy;
}

}  // namespace merinth
