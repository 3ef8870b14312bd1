#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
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

    /// `passed` is the event's values, for the listeners; `argument` what the bindings get.
    void Raise(const Argument& argument, const void* passed) const;

    /// A binding gets the value of an event that passes one, in its text form or as a node or component.
    template <class T>
    static Argument ArgumentOf(const T& value) {
        if constexpr (std::is_base_of_v<Handle, T>)
            return {{}, value};
        else
            return {TextForm<T>::Format(value)};
    }

    std::vector<Listener> listeners;
};

/// A field that content binds to operations, and code to listeners. A copied node keeps the bindings only. Bindings
/// get the value of an event that passes one, and nothing of one that passes several.
template <class... T>
class Event : public EventBase {
public:
    void Invoke(const T&... values) const {
        if (IsEmpty()) return;
        const std::tuple<const T&...> passed{values...};
        if constexpr (sizeof...(T) == 1)
            Raise(ArgumentOf(values...), &passed);
        else
            Raise({}, &passed);
    }
    /// The listener is dropped with its owner.
    void AddListener(const Object& owner, std::function<void(const T&...)> listener) {
        listeners.push_back({Handle(&owner), [listener](const void* passed) {
                                 std::apply(listener, *static_cast<const std::tuple<const T&...>*>(passed));
                             }});
    }
};

}  // namespace merinth
