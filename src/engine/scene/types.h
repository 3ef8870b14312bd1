#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/event.h"

// What the declarations of declare.h leave behind, for the loader, the copier, clips and scripts.
namespace merinth {

class Component;

/// How to handle a field's value without knowing its type.
struct ValueType {
    enum class Kind { Plain, Reference, Event, Record, List };

    Kind kind;
    /// The value's type; for a Reference, the target's; for an Event, what it passes to bindings, or void.
    const std::type_info* id;

    // Plain
    bool (*parse)(std::string_view text, void* value) = nullptr;
    std::string (*format)(const void* value) = nullptr;
    void (*copy)(const void* from, void* to) = nullptr;
    bool (*accepts)(std::string_view text) = nullptr;

    // List, and the value of an Event that passes one
    const ValueType* entry = nullptr;
    size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, size_t size) = nullptr;
    void* (*at)(void* list, size_t index) = nullptr;
};

struct FieldInfo {
    std::string_view name;
    const ValueType* type;
    /// From a Component* (or a record's address) to the field's address.
    void* (*locate)(void* owner);
};

struct OperationInfo {
    std::string_view name;
    /// Null when it takes nothing.
    const ValueType* parameter;
    void (*call)(Component& owner, const Argument& argument);
};

/// A component class or a record.
struct TypeInfo {
    std::string name;
    const std::type_info* id = nullptr;
    const std::type_info* baseId = nullptr;
    /// Null for records and abstract classes.
    Component* (*make)() = nullptr;
    void (*registerInstance)(Component&) = nullptr;
    std::vector<FieldInfo> ownFields;
    std::vector<OperationInfo> ownOperations;
    /// Lower ranks start first; 0 takes the base class's.
    int startRank = 0;

    static TypeInfo Named(std::string_view name, const std::type_info& id);
    const TypeInfo* Base() const;
    bool IsA(const TypeInfo& other) const;
    int StartRank() const;
    /// These search the base classes too.
    const FieldInfo* FindField(std::string_view fieldName) const;
    /// Of overloads, the one that takes a `preferred` when there is one, else the first declared.
    const OperationInfo* FindOperation(std::string_view operationName, const std::type_info* preferred = nullptr) const;

private:
    mutable const TypeInfo* knownBase = nullptr;
};

/// A component class by its name without namespaces; null when there is none.
const TypeInfo* FindComponentType(std::string_view name);
/// Throws when the type was never declared.
const TypeInfo& TypeOf(const std::type_info& id);
/// The class whose field of this name may be written straight on a node; null when there is none.
const TypeInfo* FindNodeAttributeOwner(std::string_view attribute);
std::string ReadableName(const std::type_info& id);

/// The address of a component's field.
inline void* Locate(Component& component, const FieldInfo& field) {
    return field.locate(&component);
}

/// Reads or writes a field by a path such as "hp", "rewards.2.count" or "rewards.size". A reference reads as its
/// node's path and is written as a path from the component's node. Both throw a Failure on a bad path or value.
std::string ReadField(Component& component, std::string_view path);
void WriteField(Component& component, std::string_view path, std::string_view text);
/// Throws a Failure when there is no such operation or the argument does not fit.
void CallOperation(Component& component, std::string_view operation, std::string_view argument = {});

}  // namespace merinth
