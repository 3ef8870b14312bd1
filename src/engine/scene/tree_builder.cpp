/*
 * Turns a scene or template element into a tree of nodes in two phases. Walking the elements makes
 * nodes and components at once, while component fields are noted in the order written; FillFields
 * writes them when the whole tree stands, so that a path may lead to a node described later.
 * Expanded templates and forms are kept in the builder, because the notes hold pointers into them.
 * The builder and the source elements must therefore outlive the fill, and one builder must do
 * both phases for one tree.
 */
#include "engine/scene/tree_builder.h"

#include "engine/scene/values.h"
#include "engine/scene/world.h"

namespace merinth {
namespace {

constexpr int kLongestTemplateChain = 32;

/// A template also takes the parameters of the one it is built on.
bool TakesParameter(const Element* definition, std::string_view name) {
    // The limit ends the walk when templates use each other in a circle; ApplyDefinition is what
    // reports such a circle. A null definition, as for an element that uses no template, takes no
    // parameter.
    for (int depth = 0; definition && depth < kLongestTemplateChain; ++depth) {
        if (HasParameter(*definition, name)) return true;
        definition = Content::Find("template", (*definition)["use"]);
    }
    return false;
}

bool HasComponentWithin(const Node& tree, const TypeInfo& type) {
    return tree.Get(type) ||
           std::ranges::any_of(tree.ChildNodes(), [&](const auto& child) { return HasComponentWithin(*child, type); });
}

// The tree is dropped as soon as it is built: the check consists of the errors thrown on the way.
void CheckScene(const Element& scene) {
    TreeBuilder::BuildScene(scene);
}

// A template that needs parameters or surroundings is checked wherever it is used.
void CheckTemplate(const Element& definition) {
    const bool hasParameters = std::ranges::count(definition.children, "param", &Element::kind) > 0;
    // A "folder" attribute forces the check, even on a template with parameters or marked as a
    // fragment. Without it, either of those two is enough to skip it.
    if (definition.Has("folder") || !(hasParameters || definition.Get("fragment", false))) Template(definition.Name());
}

}  // namespace

DEFINITION("scene", CheckScene);
DEFINITION("template", CheckTemplate);

std::unique_ptr<Node> TreeBuilder::BuildScene(const Element& scene) {
    TreeBuilder builder;
    builder.isScene = true;
    std::unique_ptr<Node> holder = builder.BuildShape(scene);
    // Components written straight in the scene element would land on the holder, which is no node
    // of the scene, so they are refused before fields are filled.
    if (!holder->components.empty()) throw ContentError(scene, "a scene holds nodes, not components");
    builder.FillFields();
    return holder;
}

std::unique_ptr<Node> TreeBuilder::BuildShape(const Element& definition) {
    // `top` only borrows the node; the caller owns it and must keep it alive until FillFields has
    // run on this same builder.
    std::unique_ptr<Node> tree(top = new Node);
    tree->name = definition.Name();
    tree->file = definition.file;
    tree->line = definition.line;
    ApplyDefinition(*tree, definition, {});
    return tree;
}

void TreeBuilder::ApplyDefinition(Node& node, const Element& definition,
                                  const std::vector<Element::Attribute>& arguments) {
    // Holds the definitions being applied right now, outermost first. A using B using A fails at
    // the second A, while two sibling nodes may both use A, since each one is popped when it is
    // done.
    if (std::ranges::count(definitionsInUse, &definition))
        throw ContentError(definition, "the template {} uses itself", definition.Name());

    // A deque leaves its elements in place as it grows. Nested templates add to it while this one
    // is still being applied, and notes already point at its attributes.
    Element& expanded = expansions.emplace_back(ExpandParameters(definition, arguments));
    // These describe the template, not the node. Left in, "name" would rename the node after its
    // template and the others would be taken for settings.
    std::erase_if(expanded.attributes, [](const auto& attribute) {
        return attribute.name == "name" || attribute.name == "folder" || attribute.name == "fragment";
    });
    // Hands on what a deeper template asks for. If A is built on B and only B declares "size",
    // then size="3" given to A is set on A's expanded element, where Apply finds it and passes it
    // to B.
    for (const auto& [name, value] : arguments)
        if (!HasParameter(definition, name)) expanded.Set(name, value);

    definitionsInUse.push_back(&definition);
    Apply(node, expanded);
    definitionsInUse.pop_back();
}

// The template goes first, then the element's own attributes, then its children, so that whatever
// the user of a template writes comes later and overrides it.
void TreeBuilder::Apply(Node& node, const Element& description) {
    const Element* base = nullptr;
    if (const std::string& used = description["use"]; !used.empty()) {
        base = Content::Find("template", used);
        if (!base) throw ContentError(description, "there is no template \"{}\"", used);
        std::vector<Element::Attribute> arguments;
        for (const auto& attribute : description.attributes)
            if (TakesParameter(base, attribute.name)) arguments.push_back(attribute);
        // Each level of use adds its template's name and the place that used it, so an error deep
        // in nested templates can be traced outwards.
        try {
            ApplyDefinition(node, *base, arguments);
        } catch (const ContentError& error) {
            throw ContentError(description, "in {}: {}", used, error.what());
        }
    }
    // Arguments were used up by the template and are not settings of the node. Without a template
    // `base` is null and every attribute is applied.
    for (const auto& attribute : description.attributes)
        if (!TakesParameter(base, attribute.name)) ApplyAttribute(node, attribute, description);
    for (const Element& child : description.children) ApplyChild(node, child);
}

// The first match wins: the node's own properties, then "Class.field", then a field that some
// class lets stand on the node, then a form. Node properties take effect at once; component fields
// are only noted.
void TreeBuilder::ApplyAttribute(Node& node, const Element::Attribute& attribute, const Element& where) {
    const std::string_view name = attribute.name;
    if (name == "use" || (name == "path" && where.kind == "at")) return;

    if (name == "name") {
        node.name = attribute.value;
    } else if (name == "tag") {
        node.tag = attribute.value;
    } else if (name == "active") {
        node.active = where.Get<bool>(name);
    } else if (name == "layer") {
        node.layer = where.Get<int>(name);
    } else if (name == "pos") {
        node.localPosition = where.Get<Vec3>(name);
    } else if (name == "rot") {
        node.localRotation = where.Get<Quat>(name);
    } else if (name == "scale") {
        node.localScale = where.Get<Vec3>(name);
    } else if (name == "index" && node.parent) {
        node.SetSiblingIndex(where.Get<int>(name));
    } else if (const size_t point = name.find('.'); point != name.npos) {
        // Splits at the first point: "Health.hp" notes the field "hp" on the node's Health
        // component, which is attached if it is not there yet.
        Note(ComponentOn(node, name.substr(0, point), where), {name.substr(point + 1), &attribute.value, &where});
    } else if (const TypeInfo* owner = FindNodeAttributeOwner(name)) {
        Note(ComponentOn(node, owner->name, where), {name, &attribute.value, &where});
    } else if (const auto expand = Content::FindForm(name)) {
        // Works like a child element of that kind with the value as its "name". An empty value
        // applies nothing, so a template can leave the form out through a parameter.
        if (!attribute.value.empty()) ApplyForm(node, expand, where.Make(attribute.name, {{"name", attribute.value}}));
    } else {
        throw ContentError(where, "unknown attribute or parameter \"{}\"", name);
    }
}

void TreeBuilder::ApplyChild(Node& node, const Element& child) {
    if (child.kind == "node") {
        Node& added = node.AppendChild(child.Has("name") ? child.Name() : child["use"]);
        added.file = child.file;
        added.line = child.line;
        Apply(added, child);
    } else if (child.kind == "at") {
        const std::string& path = child["path"];
        // Sees only the nodes made so far. Those of the template are among them, because Apply
        // handles the template before the children.
        const Ref<Node> target = path.starts_with('#') ? node.FindDeep(path.substr(1)) : node.Find(path);
        if (!target) throw ContentError(child, "{} has no \"{}\"", node.Path(), path);
        if (!child.Get("remove", false)) return Apply(*target, child);
        // `node` is still being described, so neither it nor a node above it may be taken away
        // here.
        if (node.IsWithin(*target)) throw ContentError(child, "a node cannot remove itself");
        // Notes are keyed by component address. Any left behind could pass to a component made
        // later at the same address.
        Forget(*target);
        target->Detach();
    } else if (const auto expand = Content::FindForm(child.kind)) {
        ApplyForm(node, expand, child);
    } else {
        ApplyComponent(node, child);
    }
}

void TreeBuilder::ApplyForm(Node& node, Content::FormExpander expand, const Element& form) {
    // The expansion is stored before its children are applied, since their notes point into it. A
    // child may be a form in turn.
    Element& result = expansions.emplace_back();
    result.children = expand(form);
    for (const Element& child : result.children) ApplyChild(node, child);
}

void TreeBuilder::ApplyComponent(Node& node, const Element& description) {
    // Without "another", an element of a class the node already has goes on setting that
    // component, which is how a template's component is overridden.
    Component& component = ComponentOn(node, description.kind, description, description.Get("another", false));
    if (description.Get("remove", false)) {
        settings.erase(&component);
        node.components.erase(std::ranges::find(node.components, &component, &std::unique_ptr<Component>::get));
        return;
    }
    for (const auto& [name, value] : description.attributes)
        if (name != "another") Note(component, {name, &value, &description});
    // A null text marks a setting written as an element.
    for (const Element& child : description.children) Note(component, {child.kind, nullptr, &child});
}

Component& TreeBuilder::ComponentOn(Node& node, std::string_view className, const Element& where, bool addAnother) {
    const TypeInfo* type = FindComponentType(className);
    if (!type) throw ContentError(where, "there is no component class \"{}\"", className);
    if (const Ref<Component> present = node.Get(*type); present && !addAnother) return *present;
    if (!type->make) throw ContentError(where, "{} is abstract", className);
    return node.Attach(*type);
}

// An attribute replaces all that was said of its field, so that an overridden path need not lead anywhere.
void TreeBuilder::Note(Component& component, Setting setting) {
    std::vector<Setting>& noted = settings[&component];
    // Elements add up instead: points="a b" followed by one `points` element gives a list of
    // three, while a later points="c" drops both notes and leaves one entry.
    if (setting.text) std::erase_if(noted, [&](const Setting& earlier) { return earlier.field == setting.field; });
    noted.push_back(setting);
}

void TreeBuilder::Forget(const Node& tree) {
    for (const auto& component : tree.GetAllInChildren<Component>()) settings.erase(component.Get());
}

void TreeBuilder::FillFields() {
    // Goes by the tree rather than by the notes, so the order of filling follows the tree and not
    // the hash map.
    for (const auto& component : top->GetAllInChildren<Component>())
        for (const Setting& setting : settings[component.Get()]) FillField(*component, setting);
}

void TreeBuilder::FillField(Component& component, const Setting& setting) const {
    const Node& node = component.GetNode();
    try {
        // The enabled state is no declared field, so RequireField would not find it; WriteField
        // handles the name itself.
        if (setting.text && setting.field == "enabled") return WriteField(component, setting.field, *setting.text);
        const FieldInfo& field = RequireField(component.Type(), setting.field);
        void* value = Locate(component, field);
        if (setting.text)
            AssignText(*field.type, value, *setting.text, node);
        else
            AssignElement(*field.type, value, *setting.where, node);
        // A template on its own cannot know its surroundings, so receivers are looked for only
        // when a whole scene is built.
        if (isScene && field.type->kind == ValueType::Kind::Event) CheckReceivers(*static_cast<EventBase*>(value));
    } catch (const Failure& failure) {
        throw ContentError(*setting.where, "{}.{} on {} ({}): {}", component.Type().name, setting.field, node.name,
                           node.Origin(), failure.what());
    }
}

void TreeBuilder::CheckReceivers(const EventBase& event) const {
    // Only bindings that pick the nearest component of a class are checked here. The class may be
    // anywhere in the new tree or already present in the running world.
    for (const Binding& binding : event.bindings)
        if (binding.isNearest && !HasComponentWithin(*top, *binding.type) &&
            !World::Current().FindComponent(*binding.type))
            throw Failure("neither the scene nor the game has a {}", binding.type->name);
}

}  // namespace merinth
