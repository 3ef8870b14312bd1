/*
 * Turns the text of an event into Bindings and runs them when the event is raised. ParseBindings
 * splits the text into calls and ParseBinding resolves the node, class and member of each, so a
 * wrong name throws a Failure there. Raise later hands the Bindings to Perform, which finds the
 * receiver and then calls an operation, assigns a field or acts on the node itself. Listeners
 * added in code run after the bindings.
 */
#include "engine/scene/event.h"

#include "engine/core/text.h"
#include "engine/scene/declare.h"
#include "engine/scene/values.h"
#include "engine/scene/world.h"

namespace merinth {

// Lists only the actions written as a bare word. Assign is set by BindMember, and Call is the
// default of a Binding.
ENUM(Binding::Action, Show, Hide, Toggle, Destroy);

namespace {

constexpr std::string_view kEnabled = "enabled";

// Cuts at semicolons outside parentheses: "A.B(x;y); C.D" gives "A.B(x;y)" and "C.D". Empty calls
// are dropped, so a trailing semicolon does no harm. The results are views into `text`, which must
// outlive them.
std::vector<std::string_view> SplitCalls(std::string_view text) {
    std::vector<std::string_view> calls;
    size_t begin = 0;
    // The extra round at i == text.size() closes the last call, which needs no semicolon.
    for (size_t i = 0, depth = 0; i <= text.size(); ++i) {
        if (i == text.size() || (text[i] == ';' && depth == 0)) {
            if (const auto call = Trim(text.substr(begin, i - begin)); !call.empty()) calls.push_back(call);
            begin = i + 1;
        } else {
            depth += (text[i] == '(') - (text[i] == ')');
        }
    }
    return calls;
}

/// Whether an operation can take the event's own value: any plain value in its text form, or the very kind of node
/// or component that the event passes.
bool Takes(const ValueType& parameter, const ValueType* eventValue) {
    if (!eventValue || parameter.kind != eventValue->kind) return false;
    return parameter.kind == ValueType::Kind::Plain ||
           (parameter.kind == ValueType::Kind::Reference && *parameter.id == *eventValue->id);
}

/// `tail` is what follows the member's name: nothing, "(argument)" or "=value".
void BindMember(Binding& binding, std::string_view member, std::string_view tail, const ValueType* eventValue,
                const Node& origin) {
    binding.hasArgument = !tail.empty();
    if (tail.starts_with('=')) {
        binding.action = Binding::Action::Assign;
        // The enabled flag is not looked up as a field: `field` stays null, which Assign() takes
        // as the sign to write that flag.
        if (member != kEnabled) binding.field = &RequireField(*binding.type, member);
        const ValueType& type = binding.field ? *binding.field->type : detail::ValueTypeOf<bool>::value;
        binding.argument = ResolveArgument(type, tail.substr(1), origin);
        return;
    }

    binding.operation =
        binding.type->FindOperation(member, eventValue && !binding.hasArgument ? eventValue->id : nullptr);
    if (!binding.operation) throw Failure("{} has no operation \"{}\"", binding.type->name, member);
    const ValueType* parameter = binding.operation->parameter;
    // "Open" and "Open()" differ: the first has an empty tail and gets the event's own value, the
    // second counts as having an argument, though an empty one.
    if (!binding.hasArgument) {
        if (parameter && !Takes(*parameter, eventValue)) throw Failure("{} needs an argument", member);
        return;
    }
    if (!tail.ends_with(')')) throw Failure("\")\" is missing after {}", member);
    const std::string_view argument = tail.substr(1, tail.size() - 2);
    if (parameter)
        binding.argument = ResolveArgument(*parameter, argument, origin);
    else if (!argument.empty())
        throw Failure("{} takes no argument", member);
}

Binding ParseBinding(std::string_view call, const ValueType* eventValue, const Node& origin) {
    // The head ends at the first "(" or "=", so that colons and dots inside an argument are not
    // taken for a path or a class. "../Door:Lock.Open(a:b)" gives the path "../Door", the member
    // text "Lock.Open" and the tail "(a:b)".
    const size_t headEnd = std::min(call.find_first_of("(="), call.size());
    const size_t colon = call.substr(0, headEnd).rfind(':');
    const bool hasPath = colon != call.npos;
    // Without a colon, npos + 1 wraps to 0 and the text starts at the beginning of the call.
    const std::string_view what = call.substr(colon + 1, headEnd - (colon + 1));

    Binding binding;
    const Node& node = hasPath ? ResolvePath(origin, call.substr(0, colon)) : origin;
    binding.target = Handle(&node);
    const size_t point = what.find('.');
    if (point == what.npos) {
        if (!TextForm<Binding::Action>::Parse(what, binding.action) || headEnd != call.size())
            throw Failure("\"{}\" is neither Class.Operation nor Show, Hide, Toggle or Destroy", call);
        return binding;
    }

    binding.type = FindComponentType(what.substr(0, point));
    if (!binding.type) throw Failure("there is no component class \"{}\"", what.substr(0, point));
    // With a path, the component must be on that very node already now. Without one, Receiver()
    // searches for it each time the event is raised.
    binding.isNearest = !hasPath;
    if (hasPath && !node.Get(*binding.type)) throw Failure("{} has no {}", node.Path(), binding.type->name);
    BindMember(binding, what.substr(point + 1), call.substr(headEnd), eventValue, origin);
    return binding;
}

// The nearest component is sought on the node, then on its ancestors from the parent up, then in
// the whole world. A binding with a path looks at its node only.
Component& Receiver(const Binding& binding, Node& node) {
    Ref<Component> found = node.Get(*binding.type);
    if (binding.isNearest) {
        for (Ref<Node> above = node.Parent(); above && !found; above = above->Parent())
            found = above->Get(*binding.type);
        if (!found) found = World::Current().FindComponent(*binding.type);
    }
    if (!found) throw Failure("an event of {} ({}) finds no {}", node.Path(), node.Origin(), binding.type->name);
    return *found;
}

void Assign(const Binding& binding, Component& receiver) {
    if (!binding.field) return WriteField(receiver, kEnabled, binding.argument.text);
    // A reference field holds a Handle and is overwritten as one. Other fields have the stored
    // text parsed straight into their place, again at each raise.
    void* value = Locate(receiver, *binding.field);
    if (binding.field->type->kind == ValueType::Kind::Reference)
        *static_cast<Handle*>(value) = binding.argument.object;
    else
        binding.field->type->parse(binding.argument.text, value);
}

void Perform(const Binding& binding, const Argument& eventValue) {
    Node* node = static_cast<Node*>(binding.target.GetObject());
    // A target that no longer yields a node makes the binding do nothing, without a Failure.
    if (!node) return;
    switch (binding.action) {
        case Binding::Action::Show: return node->Show();
        case Binding::Action::Hide: return node->Hide();
        case Binding::Action::Toggle: return node->SetActive(!node->IsActive());
        case Binding::Action::Destroy: return node->Destroy();
        case Binding::Action::Assign: return Assign(binding, Receiver(binding, *node));
        case Binding::Action::Call: {
            Component& receiver = Receiver(binding, *node);
            return Guarded(&receiver, [&] {
                binding.operation->call(receiver, binding.hasArgument ? binding.argument : eventValue);
            });
        }
    }
}

}  // namespace

std::vector<Binding> ParseBindings(std::string_view text, const ValueType* eventValue, const Node& origin) {
    std::vector<Binding> bindings;
    for (std::string_view call : SplitCalls(text)) bindings.push_back(ParseBinding(call, eventValue, origin));
    return bindings;
}

// Both lists are copied first: a call may change them, or the record that holds this event.
void EventBase::Raise(const Argument& argument, const void* passed) const {
    // Taken before the bindings run: a listener that one of them adds waits for the next raise,
    // and one that it clears is still called in this raise.
    const auto callers = listeners;
    for (const Binding& binding : std::vector(bindings)) Guarded(nullptr, [&] { Perform(binding, argument); });
    // The owner is tested when the listener's turn comes, since a binding or an earlier listener
    // may have ended it.
    for (const Listener& listener : callers)
        if (listener.owner) Guarded(nullptr, [&] { listener.call(passed); });
}

}  // namespace merinth
