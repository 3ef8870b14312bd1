#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/text_form.h"

namespace merinth {

/// A field that holds something large, such as a mesh, without copying it. A form offers one under a name and writes
/// that name into the field; code may also assign a value of its own.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(T value) : entry(std::make_shared<Entry>(Entry{.value = std::move(value)})) {}

    /// Makes the name known for the whole process, replacing an earlier offer. `build` runs when it is first needed.
    static Shared Offer(const std::string& name, std::function<T()> build) {
        Shared offered;
        offered.entry = std::make_shared<Entry>(Entry{.name = name, .build = std::move(build)});
        return Offers()[name] = offered;
    }
    /// Empty when nothing was offered under this name.
    static Shared Named(std::string_view name) {
        const auto found = Offers().find(name);
        return found == Offers().end() ? Shared() : found->second;
    }

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const Shared&) const = default;
    std::string Name() const { return entry ? entry->name : std::string(); }

    /// An empty one reads as a default T.
    const T& operator*() const {
        static const T kEmpty;
        if (entry && !entry->value) entry->value = entry->build();
        return entry ? *entry->value : kEmpty;
    }
    const T* operator->() const { return &**this; }
    /// The value to change; it is copied first if anything else holds it.
    T& Own() {
        if (entry.use_count() != 1 || !entry->value) *this = Shared(**this);
        return *entry->value;
    }

private:
    struct Entry {
        std::string name;
        std::function<T()> build;
        std::optional<T> value;
    };

    static std::map<std::string, Shared, std::less<>>& Offers() {
        static std::map<std::string, Shared, std::less<>> offers;
        return offers;
    }

    std::shared_ptr<Entry> entry;
};

template <class T>
struct TextForm<Shared<T>> {
    static bool Parse(std::string_view text, Shared<T>& value) {
        value = Shared<T>::Named(text);
        if constexpr (requires { T::FromContent(text); })
            if (!value && !text.empty()) value = T::FromContent(text);
        return value || text.empty();
    }
    static std::string Format(const Shared<T>& value) { return value.Name(); }
};

}  // namespace merinth
