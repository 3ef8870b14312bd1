#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/text_form.h"

namespace merinth {

struct FieldInfo;
struct OperationInfo;
struct TypeInfo;

/// What an operation is called with: a value in its text form, or a node or component.
struct Argument {
    std::string text;
    Handle object;
};

/// One call of an event, resolved and checked when the content was loaded.
struct Binding {
    enum class Action { Call, Assign, Show, Hide, Toggle, Destroy };

    Action action = Action::Call;
    /// A node. With `isNearest` it is only where the search for a `type` begins.
    Handle target;
    bool isNearest = false;
    const TypeInfo* type = nullptr;
    const OperationInfo* operation = nullptr;
    const FieldInfo* field = nullptr;
    /// Without one, the event's own value is passed.
    bool hasArgument = false;
    Argument argument;
};

/// The untyped part of Event.
class EventBase {
public:
    std::vector<Binding> bindings;

    bool IsEmpty() const { return bindings.empty() && listeners.empty(); }
    void ClearListeners() { listeners.clear(); }

protected:
    struct Listener {
        Handle owner;
        std::function<void(const void*)> call;
    };

    void Raise(const std::string& text, const void* value) const;

    std::vector<Listener> listeners;
};

/// A field that content binds to operations, and code to listeners. A copied node keeps the bindings only.
template <class T = void>
class Event : public EventBase {
public:
    void Invoke(const T& value) const {
        if (!IsEmpty()) Raise(TextForm<T>::Format(value), &value);
    }
    /// The listener is dropped with its owner.
    void AddListener(const Object& owner, std::function<void(const T&)> listener) {
        listeners.push_back(
            {Handle(&owner), [listener](const void* value) { listener(*static_cast<const T*>(value)); }});
    }
};

template <>
class Event<void> : public EventBase {
public:
    void Invoke() const { Raise({}, nullptr); }
    void AddListener(const Object& owner, std::function<void()> listener);
};

}  // namespace merinth
