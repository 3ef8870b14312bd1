/*
 * Keeps the program's tables of declared component classes, records and enums, and answers lookups
 * by type or by name. DeclareType makes the entry and lets the declaration add its fields and
 * operations through a TypeBuilder. Base classes are looked up on first use, so a class may be
 * declared before its base. Entries are handed out as plain pointers and references, so they must
 * stay in the table once made.
 */
#include "engine/scene/types.h"

#include <cxxabi.h>

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "engine/core/text.h"
#include "engine/scene/declare.h"

namespace merinth {
namespace {

struct Registry {
    // Component is the root where chains of base classes end. It is entered by type only, so no
    // lookup by name finds it.
    Registry() { types[typeid(Component)] = TypeInfo::Named("Component", typeid(Component)); }

    // An unordered_map keeps its elements in place when it grows. The other tables point at these
    // entries, and the keys of `componentsByName` are views of the names stored in them.
    std::unordered_map<std::type_index, TypeInfo> types;
    std::unordered_map<std::string_view, const TypeInfo*> componentsByName;
    std::unordered_map<std::string_view, const TypeInfo*> nodeAttributeOwners;
    std::unordered_map<std::type_index, std::vector<detail::EnumEntry>> enums;
};

Registry& Declared() {
    // Made on the first call, so it is ready even for a declaration that runs during static
    // initialisation.
    static Registry registry;
    return registry;
}

std::string_view WithoutNamespaces(std::string_view name) {
    // "merinth::Door" gives "Door". Without a colon, npos + 1 wraps to 0 and the whole name is
    // kept.
    return name.substr(name.rfind(':') + 1);
}

const std::vector<detail::EnumEntry>& EntriesOf(const std::type_info& type) {
    const auto found = Declared().enums.find(type);
    if (found == Declared().enums.end()) throw Failure("{} has no ENUM declaration", ReadableName(type));
    return found->second;
}

/// The first member of the name that `isPreferred` accepts, else the first of the name.
template <class Info>
const Info* FindMember(const TypeInfo* type, std::vector<Info> TypeInfo::*members, std::string_view name,
                       const std::function<bool(const Info&)>& isPreferred = nullptr) {
    const Info* first = nullptr;
    // Starts at the class itself, so its member hides one of the same name in a base. With a
    // preference the search goes on past it: if a class has Open() and its base Open(int),
    // preferring int finds the base's, and preferring a type neither takes falls back to Open().
    for (; type; type = type->Base())
        for (const Info& member : type->*members) {
            if (member.name != name) continue;
            if (!isPreferred || isPreferred(member)) return &member;
            if (!first) first = &member;
        }
    return first;
}

}  // namespace

TypeInfo TypeInfo::Named(std::string_view name, const std::type_info& id) {
    TypeInfo info;
    info.name = WithoutNamespaces(name);
    info.id = &id;
    return info;
}

const TypeInfo* TypeInfo::Base() const {
    // TypeOf throws for an undeclared type, so the base must be declared by the time it is first
    // asked for.
    if (!knownBase && baseId) knownBase = &TypeOf(*baseId);
    return knownBase;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (Base() && Base()->IsA(other));
}
int TypeInfo::StartRank() const {
    // A class whose whole chain leaves the rank at 0 gets 0.
    return startRank == 0 && Base() ? Base()->StartRank() : startRank;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindMember(this, &TypeInfo::ownFields, fieldName);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName, const std::type_info* preferred) const {
    if (!preferred) return FindMember(this, &TypeInfo::ownOperations, operationName);
    // Only an exact match of the parameter type is preferred. The fallback may take something else
    // or nothing, so the caller has to check that its argument fits.
    return FindMember<OperationInfo>(
        this, &TypeInfo::ownOperations, operationName,
        [&](const OperationInfo& operation) { return operation.parameter && *operation.parameter->id == *preferred; });
}

const TypeInfo* FindComponentType(std::string_view name) {
    const auto found = Declared().componentsByName.find(name);
    return found == Declared().componentsByName.end() ? nullptr : found->second;
}

const TypeInfo* FindNodeAttributeOwner(std::string_view attribute) {
    const auto found = Declared().nodeAttributeOwners.find(attribute);
    return found == Declared().nodeAttributeOwners.end() ? nullptr : found->second;
}

const TypeInfo& TypeOf(const std::type_info& id) {
    const auto found = Declared().types.find(id);
    if (found == Declared().types.end()) throw Failure("{} has no COMPONENT or RECORD declaration", ReadableName(id));
    return found->second;
}

std::string ReadableName(const std::type_info& id) {
    // The demangled text is allocated with malloc and must be freed. On failure it is null, and
    // the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(id.name(), {}, {}, {}), std::free);
    const std::string name = full ? full.get() : id.name();
    // Cutting at the last colon would turn "merinth::Ref<merinth::Node>" into "Node>", so in a
    // template's name only the namespace is taken out, which leaves "Ref<Node>".
    return Contains(name, "<") ? ReplaceAll(name, "merinth::", "") : std::string(WithoutNamespaces(name));
}

std::string EnumName(const std::type_info& type, int value) {
    for (const auto& entry : EntriesOf(type))
        if (entry.value == value) return std::string(entry.name);
    // A value with no entry is given as its number, which EnumValue will not read back.
    return std::to_string(value);
}

std::optional<int> EnumValue(const std::type_info& type, std::string_view name) {
    // A number is accepted only if some entry has it. With Off = 0 and On = 1, both "On" and "1"
    // give 1, while "7" gives nothing; text that is no number compares unequal to every value.
    const std::optional<int> number = ParseInt(name);
    for (const auto& entry : EntriesOf(type))
        if (entry.name == name || entry.value == number) return entry.value;
    return std::nullopt;
}

void TypeBuilder::NodeAttributes(std::initializer_list<std::string_view> fields) {
    // When two classes claim the same attribute, the one declared later gets it.
    for (std::string_view field : fields) Declared().nodeAttributeOwners[field] = &info;
}

void TypeBuilder::AddFields(std::initializer_list<FieldInfo> fields) {
    info.ownFields.insert(info.ownFields.end(), fields);
}

void TypeBuilder::AddOperations(std::initializer_list<OperationInfo> operations) {
    info.ownOperations.insert(info.ownOperations.end(), operations);
}

bool detail::DeclareEnum(const std::type_info& id, std::initializer_list<EnumEntry> entries) {
    Declared().enums[id] = entries;
    return true;
}

bool detail::DeclareType(std::string_view name, const std::type_info& id, const std::type_info* baseId,
                         Component* (*make)(), void (*registerInstance)(Component&), void (*declare)(TypeBuilder&)) {
    const auto [entry, isNew] = Declared().types.emplace(id, TypeInfo::Named(name, id));
    TypeInfo& info = entry->second;
    // Records have no base and stay out of the table of names, so one may share its name with a
    // component class. Two component classes may not, even in different namespaces, because the
    // namespace is cut off before the name is entered.
    if (!isNew || (baseId && !Declared().componentsByName.emplace(info.name, &info).second))
        throw Failure("{} is declared twice", name);
    info.baseId = baseId;
    info.make = make;
    info.registerInstance = registerInstance;
    TypeBuilder builder(info);
    // Runs when the entry is otherwise complete, and adds to it in place.
    declare(builder);
    return true;
}

void detail::ThrowBadArgument(std::string_view text, const std::type_info& wanted) {
    throw Failure("\"{}\" is no {}", text, ReadableName(wanted));
}

}  // namespace merinth
