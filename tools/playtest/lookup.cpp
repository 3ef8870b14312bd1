/*
 * Turns the text a script uses into nodes, component fields, settings and operations of the
 * running game. Paths are matched from their end against the whole node tree, and where several
 * nodes fit, the most prominent wins, so that a script reaches the button in front rather than a
 * hidden twin. That ranking and the search for buttons rest on WhyNotTappable, which tests the
 * same TapPoint that a tap uses. Members go through the Member parser, which finds the component
 * before a field is read or written or an operation is called.
 */
#include "playtest/lookup.h"

#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/scene/types.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect.h"
#include "engine/ui/widget.h"

namespace merinth {
namespace {

constexpr std::string_view kSettingsPrefix = "Settings.";

// Compares whole names, from the node upwards. "Window/ButtonOK" fits a ButtonOK directly under a
// Window; "OK" does not fit it, and "MyButtonOK" fails at the test for a slash.
bool PathEndsWith(const Node& node, std::string_view path) {
    if (!path.ends_with(node.name)) return false;
    path.remove_suffix(node.name.size());
    if (path.empty()) return true;
    if (!path.ends_with('/')) return false;
    path.remove_suffix(1);
    // A leading slash ties the path to a root: for "/Canvas" nothing is left once the name and the
    // slash are gone, which fits a node without a parent.
    return node.Parent() ? PathEndsWith(*node.Parent(), path) : path.empty();
}

// Lists a parent before its children, in tree order. Inactive nodes are included, as a script may
// read or await them; a destroyed node is skipped with all below it.
void Collect(const std::vector<std::unique_ptr<Node>>& nodes, std::string_view path, std::vector<Node*>& found) {
    for (const auto& node : nodes) {
        if (node->IsDestroyed()) continue;
        if (PathEndsWith(*node, path)) found.push_back(node.get());
        Collect(node->ChildNodes(), path, found);
    }
}

std::vector<Node*> NodesAt(std::string_view path) {
    std::vector<Node*> found;
    Collect(World::Current().Roots(), path, found);
    return found;
}

bool IsElement(const Node& node) {
    return static_cast<bool>(node.GetInParents<Canvas>());
}

// Ranks a node: 0 inactive, 1 active but not visible, 2 shown, 3 ready to be tapped.
int Prominence(const Node* node) {
    if (!IsShown(*node)) return node->IsActiveInTree() ? 1 : 0;
    return WhyNotTappable(*node).empty() ? 3 : 2;
}

Node& MostProminent(const std::vector<Node*>& nodes) {
    // The first of equals wins, so ties go by tree order. The list must not be empty, as the
    // result is dereferenced.
    return **std::ranges::max_element(nodes, {}, Prominence);
}

Ref<Node> NearestHandler(Ref<Node> node) {
    while (node && !node->GetInterface<PointerHandler>()) node = node->Parent();
    return node;
}

/// "PATH:Class.member", taken apart.
struct Member {
    explicit Member(std::string_view text) {
        // The last colon splits, so the path itself may contain some. "Shop/Item:Button.text"
        // gives the path "Shop/Item", the type Button and the name "text".
        if (const size_t colon = text.rfind(':'); colon != text.npos) {
            path = text.substr(0, colon);
            text.remove_prefix(colon + 1);
        }
        // Without a dot the type stays null, which is how ReadValue tells a plain path from a
        // field.
        if (const size_t dot = text.find('.'); dot != text.npos) {
            type = FindComponentType(text.substr(0, dot));
            name = text.substr(dot + 1);
        }
    }

    Component& Owner() const {
        if (!type) throw Failure("expected Class.member, with the name of a component class");
        if (path.empty()) {
            if (const Ref<Component> first = World::Current().FindComponent(*type)) return *first;
            throw Failure("there is no {} in scene {}", type->name, SceneName());
        }
        std::vector<Node*> nodes = NodesAt(path);
        // Nodes without the component drop out before the ranking, so a more prominent node of the
        // same path cannot hide the one that has it.
        std::erase_if(nodes, [this](const Node* node) { return !node->Get(*type); });
        if (nodes.empty()) throw Failure("there is no {} at {} in scene {}", type->name, path, SceneName());
        return *MostProminent(nodes).Get(*type);
    }

    // Views into the text given to the constructor, which must outlive the Member.
    std::string_view path, name;
    const TypeInfo* type = nullptr;
};

std::string ReadSetting(std::string_view key) {
    const SettingsStore::Value* value = Platform::Current().settings->Find(key);
    return value ? std::visit([](const auto& stored) { return ToText(stored); }, *value) : "";
}

void WriteSetting(std::string_view key, std::string_view value) {
    // The narrowest type is tried first: "3" is stored as an int, "2.5" as a float, and what is no
    // number as a string.
    if (const std::optional<int> whole = ParseInt(value)) return Settings::SetInt(key, *whole);
    if (const std::optional<float> number = ParseFloat(value)) return Settings::SetFloat(key, *number);
    Settings::SetString(key, value);
}

}  // namespace

Node& FindNode(std::string_view path) {
    const std::vector<Node*> nodes = NodesAt(path);
    if (nodes.empty()) throw Failure("there is no {} in scene {}", path, SceneName());
    return MostProminent(nodes);
}

bool IsShown(const Node& node) {
    return node.IsActiveInTree() && (!IsElement(node) || IsVisible(node));
}

bool IsShown(std::string_view path) {
    return std::ranges::any_of(NodesAt(path), [](const Node* node) { return IsShown(*node); });
}

Ref<Node> ShownNode(std::string_view path) {
    // Hidden nodes go first, so what is left ranks 2 or 3 and an empty list means that nothing
    // shows.
    std::vector<Node*> nodes = NodesAt(path);
    std::erase_if(nodes, [](const Node* node) { return !IsShown(*node); });
    return nodes.empty() ? nullptr : Ref<Node>(MostProminent(nodes));
}

Ref<Node> FindButtonCalling(std::string_view operation) {
    for (const Ref<Button>& button : World::Current().FindAll<Button>())
        for (const Binding& binding : button->onClick.bindings)
            if (binding.operation && binding.operation->name == operation && WhyNotTappable(button->GetNode()).empty())
                return button->GetNode();
    return {};
}

Vec2 TapPoint(const Node& node) {
    if (IsElement(node)) return VisibleCenter(node);
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the point is (-1, -1), which WhyNotTappable then reports as off the
    // screen.
    return camera ? Vec2(camera->WorldToScreenPoint(node.Position())) : Vec2(-1);
}

// Goes from the general to the particular: shown, on the screen, then what lies on top at the tap
// point. A node of the world needs that point free of interface elements; an element needs the tap
// to reach itself, a part of it, or the handler it belongs to.
std::string WhyNotTappable(const Node& node) {
    if (!IsShown(node)) return "is hidden";
    const Vec2 point = TapPoint(node);
    if (!Rect{{}, Screen::Size()}.Contains(point)) return "is off the screen";
    const Ref<Node> top = ElementAt(point);
    if (!IsElement(node)) return top ? "is covered by " + top->Path() : "";

    const Ref<Node> target = PointerTargetAt(point);
    // A label has no handler of its own, so the button around it counts: a tap on the label's path
    // is a tap on that button.
    const Ref<Node> handler = NearestHandler(const_cast<Node&>(node));
    // A disabled button stays so when a part of it, such as its lock, takes the tap.
    if (handler.Get() == &node && !IsInteractable(node)) return "is disabled";
    // The tap may land on the element's handler or on something inside the element; either way
    // what receives it must be interactable.
    if (target && (target == handler || target->IsWithin(node))) return IsInteractable(*target) ? "" : "is disabled";
    if (handler && !IsInteractable(*handler)) return "is disabled";
    return handler && top ? "is covered by " + top->Path() : "takes no taps";
}

std::string ReadValue(std::string_view pathOrField) {
    // Settings come first, or the prefix would be taken for the name of a class.
    if (pathOrField.starts_with(kSettingsPrefix)) return ReadSetting(pathOrField.substr(kSettingsPrefix.size()));
    // A text whose part before the dot names no component class is treated as a path, so labels
    // with a dot in their name can still be read.
    if (const Member field(pathOrField); field.type) return ReadField(field.Owner(), field.name);
    const Node& node = FindNode(pathOrField);
    const Ref<InputField> input = node.Get<InputField>();
    return input ? input->text : GetText(node, ".");
}

void WriteValue(std::string_view field, std::string_view value) {
    if (field.starts_with(kSettingsPrefix)) return WriteSetting(field.substr(kSettingsPrefix.size()), value);
    // Unlike in ReadValue, a text that names no component class fails here, as Owner throws.
    const Member member(field);
    WriteField(member.Owner(), member.name, value);
}

void Call(std::string_view operation, std::string_view argument) {
    const Member member(operation);
    CallOperation(member.Owner(), member.name, argument);
}

}  // namespace merinth
