#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace merinth {

class Object;

/// Names a node or a component by slot and generation. The untyped part of Ref.
class Handle {
public:
    Handle() = default;
    explicit Handle(const Object* object);

    Object* GetObject() const { return slots[slot].generation == generation ? slots[slot].object : nullptr; }
    explicit operator bool() const { return GetObject() != nullptr; }
    bool operator==(const Handle& other) const { return GetObject() == other.GetObject(); }

protected:
    [[noreturn]] static void ThrowEmpty(const std::type_info& type);

private:
    friend class Object;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
    /// Slot 0 is always empty.
    static Slot* slots;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// What a Ref can point at: a node or a component.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

protected:
    Object();

private:
    friend class Handle;
    Handle self;
};

inline Handle::Handle(const Object* object) {
    if (object) *this = object->self;
}

/// A reference that reads as empty once its target is destroyed. Following an empty one throws a Failure.
/// T may be only forward-declared where a Ref<T> is stored.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Handle(target) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Handle(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Handle(other) {}

    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmpty(typeid(T));
        return *target;
    }

    /// Empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return GetObject() == other.GetObject(); }
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace merinth
