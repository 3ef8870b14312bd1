/*
 * Turns text and elements into field values and back, working through the ValueType that describes
 * each field, and follows the paths by which references name nodes. AssignText and AssignElement
 * write a value and descend into lists and records; ReadField and WriteField first walk a dotted
 * path to one part of it. Node paths are resolved at once from the given origin, so the nodes they
 * name must already exist. Bad input throws, and a list or record may by then be partly written.
 */
#include "engine/scene/values.h"

#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace merinth {
namespace {

using Kind = ValueType::Kind;

Ref<Node> FindNearest(const Node& origin, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    // Searches outwards from the origin, so the closest match wins. At each step the node itself
    // is tried first: from a node inside Door, "Door/Handle" matches Door by name and then looks
    // for Handle in it. Only then is the whole path looked for below that node.
    for (const Node* scope = &origin; scope; scope = scope->Parent().Get()) {
        if (Ref<Node> self = scope->name == first ? scope->Find(rest) : nullptr) return self;
        if (Ref<Node> below = scope->FindDeep(path)) return below;
    }
    return {};
}

// The first character chooses where to start: '#' searches outwards for the nearest match, '/'
// starts at the root, '@' goes into a template, and anything else is relative to the origin.
Ref<Node> FindByPath(const Node& origin, std::string_view path) {
    if (path.starts_with('#')) return FindNearest(origin, path.substr(1));
    if (path.starts_with('/')) return origin.Find(".")->Root().Find(path.substr(1));
    if (!path.starts_with('@')) return origin.Find(path);
    // For "@Orc/Body" the slash is at 4, which gives the template "Orc" and the path "Body". For
    // "@Orc" both limits come to 4, the length, and the path is empty; without them substr would
    // start past the end and throw.
    const size_t slash = std::min(path.find('/'), path.size());
    return Template(path.substr(1, slash - 1)).Find(path.substr(std::min(slash + 1, path.size())));
}

/// The node itself or its component, as the reference wants; empty when it has none.
Handle TargetOn(const Node& node, const ValueType& reference) {
    return *reference.id == typeid(Node) ? Handle(&node) : Handle(node.Get(TypeOf(*reference.id)));
}

Handle ResolveReference(const ValueType& reference, std::string_view path, const Node& origin) {
    // An empty path clears the reference and is no error. A path that leads nowhere, or to a node
    // without the wanted component, throws.
    if (path.empty()) return {};
    const Handle target = TargetOn(ResolvePath(origin, path), reference);
    if (!target) throw Failure("\"{}\" has no {}", path, ReadableName(*reference.id));
    return target;
}

void* AppendEntry(const ValueType& type, void* list) {
    // The address is good only until the list is resized again, so callers fill the entry before
    // they append another.
    const size_t index = type.size(list);
    type.resize(list, index + 1);
    return type.at(list, index);
}

void AppendText(const ValueType& type, void* list, std::string_view text, const Node& origin) {
    if (type.entry->kind != Kind::Reference || !(text == "*" || text.ends_with("/*")))
        return AssignText(*type.entry, AppendEntry(type, list), text, origin);
    text.remove_suffix(std::min<size_t>(2, text.size()));
    for (const auto& child : ResolvePath(origin, text).ChildNodes())
        if (const Handle target = TargetOn(*child, *type.entry))
            *static_cast<Handle*>(AppendEntry(type, list)) = target;
}

void AssignRecord(const TypeInfo& record, void* value, const Element& element, const Node& origin) {
    // Attributes come before child elements, so a list given both ways starts from the attribute's
    // entries and the elements add to them. Fields that are not mentioned keep their values.
    for (const auto& [name, text] : element.attributes) {
        const FieldInfo& field = RequireField(record, name);
        AssignText(*field.type, field.locate(value), text, origin);
    }
    for (const Element& child : element.children) {
        const FieldInfo& field = RequireField(record, child.kind);
        AssignElement(*field.type, field.locate(value), child, origin);
    }
}

struct Located {
    const ValueType* type;
    void* value;
};

// For "rewards.2.count" this finds the list `rewards`, its third entry and that record's field
// `count`. The address found holds only while no list on the way is resized.
Located LocatePath(Component& component, std::string_view path) {
    const std::vector<std::string> steps = Split(path, '.');
    const FieldInfo& first = RequireField(component.Type(), steps[0]);
    Located at{first.type, Locate(component, first)};
    for (const std::string& step : std::span(steps).subspan(1)) {
        if (at.type->kind == Kind::Record) {
            const FieldInfo& field = RequireField(TypeOf(*at.type->id), step);
            at = {field.type, field.locate(at.value)};
            continue;
        }
        // Text that is no number becomes -1, which as a size_t is larger than any list, so the one
        // comparison below also rejects words and negative numbers.
        const size_t index = ParseInt(step).value_or(-1);
        if (at.type->kind != Kind::List || index >= at.type->size(at.value))
            throw Failure("{}.{} has no \"{}\"", component.Type().name, path, step);
        at = {at.type->entry, at.type->at(at.value, index)};
    }
    return at;
}

std::string FormatValue(const ValueType& type, void* value) {
    std::vector<std::string> parts;
    switch (type.kind) {
        case Kind::Plain: return type.format(value);
        // An event reads as the number of its bindings.
        case Kind::Event: return std::to_string(static_cast<EventBase*>(value)->bindings.size());
        case Kind::Reference: {
            const Object* target = static_cast<Handle*>(value)->GetObject();
            // A reference to a component reads as the path of its node. What is neither a
            // component nor null must be a node, and null gives empty text.
            if (const auto* component = dynamic_cast<const Component*>(target)) return component->GetNode().Path();
            return target ? static_cast<const Node*>(target)->Path() : std::string();
        }
        case Kind::Record:
            // A list of records reads like "(item=Sword count=2), (item=Key count=1)".
            for (const FieldInfo& field : TypeOf(*type.id).ownFields)
                parts.push_back(fmt::format("{}={}", field.name, FormatValue(*field.type, field.locate(value))));
            return fmt::format("({})", fmt::join(parts, " "));
        case Kind::List:
            for (size_t i = 0; i < type.size(value); ++i) parts.push_back(FormatValue(*type.entry, type.at(value, i)));
            return fmt::format("{}", fmt::join(parts, ", "));
    }
    return {};
}

}  // namespace

Node& ResolvePath(const Node& origin, std::string_view path) {
    const Ref<Node> found = FindByPath(origin, path);
    if (!found) throw Failure("\"{}\" leads nowhere from {}", path, origin.Path());
    return *found;
}

const FieldInfo& RequireField(const TypeInfo& type, std::string_view name) {
    const FieldInfo* field = type.FindField(name);
    if (!field) throw Failure("{} has no field \"{}\"", type.name, name);
    return *field;
}

void AssignText(const ValueType& type, void* value, std::string_view text, const Node& origin) {
    switch (type.kind) {
        case Kind::Plain:
            if (!type.parse(text, value)) throw Failure("bad or unknown value \"{}\"", text);
            return;
        case Kind::Reference: *static_cast<Handle*>(value) = ResolveReference(type, text, origin); return;
        case Kind::Event: static_cast<EventBase*>(value)->bindings = ParseBindings(text, type.entry, origin); return;
        case Kind::Record: throw Failure("a {} is written as an element", ReadableName(*type.id));
        case Kind::List:
            // Text replaces the whole list, so empty text clears it.
            type.resize(value, 0);
            // One comma anywhere makes commas the only separators: "a b, c" is two entries, "a b
            // c" is three. Blank entries between commas are dropped.
            for (const std::string& entry : Contains(text, ",") ? Split(text, ',') : Words(text))
                if (!Trim(entry).empty()) AppendText(type, value, Trim(entry), origin);
            return;
    }
}

void AssignElement(const ValueType& type, void* value, const Element& element, const Node& origin) {
    try {
        // One element is one entry added at the end; unlike text, it does not clear the list
        // first.
        if (type.kind == Kind::List) return AssignElement(*type.entry, AppendEntry(type, value), element, origin);
        if (type.kind == Kind::Record) return AssignRecord(TypeOf(*type.id), value, element, origin);
        element.AllowOnly({});
        AssignText(type, value, Trim(element.text), origin);
    } catch (const ContentError&) {
        // It already names the inner element where the problem lies, so it is passed on without
        // the outer one being added.
        throw;
    } catch (const Failure& failure) {
        throw ContentError(element, "{}: {}", element.kind, failure.what());
    }
}

Argument ResolveArgument(const ValueType& parameter, std::string_view text, const Node& origin) {
    if (parameter.kind == Kind::Reference) return {std::string(text), ResolveReference(parameter, text, origin)};
    // Only a plain type has `accepts`, so the kind must be tested first. The text is checked but
    // handed on unparsed.
    if (parameter.kind != Kind::Plain || !parameter.accepts(text)) throw Failure("bad or unknown value \"{}\"", text);
    return {std::string(text)};
}

std::string ReadField(Component& component, std::string_view path) {
    if (path == "enabled") return BoolText(component.IsEnabled());
    if (constexpr std::string_view kSize = ".size"; path.ends_with(kSize)) {
        const Located owner = LocatePath(component, path.substr(0, path.size() - kSize.size()));
        // If the owner is no list, "size" may still be a record's own field, so the full path is
        // tried next.
        if (owner.type->kind == Kind::List) return std::to_string(owner.type->size(owner.value));
    }
    const Located at = LocatePath(component, path);
    return FormatValue(*at.type, at.value);
}

void WriteField(Component& component, std::string_view path, std::string_view text) {
    // Text that is no bool falls through to the lookup, which throws unless the class declares a
    // field named "enabled".
    if (const auto flag = FromText<bool>(text); flag && path == "enabled") return component.SetEnabled(*flag);
    // A list's ".size" can be read but not written: here "size" is taken for an index and refused.
    const Located at = LocatePath(component, path);
    AssignText(*at.type, at.value, text, component.GetNode());
}

void CallOperation(Component& component, std::string_view operation, std::string_view argument) {
    // No parameter type is preferred, so of several overloads the first declared in the most
    // derived class is called.
    const OperationInfo* found = component.Type().FindOperation(operation);
    if (!found) throw Failure("{} has no operation \"{}\"", component.Type().name, operation);
    if (!found->parameter && !argument.empty()) throw Failure("{} takes no argument", operation);
    found->call(component,
                found->parameter ? ResolveArgument(*found->parameter, argument, component.GetNode()) : Argument{});
}

}  // namespace merinth
