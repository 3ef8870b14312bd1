/*
 * Turns a class's member names into run-time descriptions that content can load, copy and call by.
 * COMPONENT and RECORD open a function whose body lists fields and operations, and a constant
 * initialised at start-up passes that function to DeclareType. Each field becomes a name, a
 * ValueType chosen from its C++ type and a function that finds it in its owner. Each operation
 * becomes a name, an optional parameter type and a function that converts an Argument and makes
 * the call.
 */
#pragma once

#include <initializer_list>

#include "engine/scene/component.h"
#include "engine/scene/types.h"

/// Declares a component class, once, in its .cpp file and inside namespace merinth:
///
///     COMPONENT(Door, Component) {
///         FIELDS(ident, isOpen);
///         OPERATIONS(Open, Close);
///     }
///
/// A field is anything with a TextForm, a Ref, an Event, a RECORD, or a vector of these. Only declared fields are
/// loaded and copied. An operation takes nothing, or one value with a TextForm, or one Ref; one that returns a
/// Routine is run. `type.StartRank(n)` and `type.NodeAttributes({...})` are described at TypeBuilder.
#define COMPONENT(Class, Base) MERINTH_DECLARE(Class, Base, MERINTH_JOIN(Declaration, __LINE__))
/// Declares a plain struct that fields may hold: RECORD(ItemReward) { FIELDS(item, count); }
#define RECORD(Struct) MERINTH_DECLARE(Struct, void, MERINTH_JOIN(Declaration, __LINE__))
/// Declares an enumeration's names: ENUM(Door::Kind, Wooden, Iron);
#define ENUM(Enum, ...)                                                                                      \
    [[maybe_unused]] static const bool MERINTH_JOIN(kEnumDeclared, __LINE__) = [] {                          \
        using Self = Enum;                                                                                   \
        return ::merinth::detail::DeclareEnum(typeid(Self), {MERINTH_EACH(MERINTH_ENUM_NAME, __VA_ARGS__)}); \
    }()

// Works only in the body of COMPONENT or RECORD, which supplies both `type` and the alias Self.
#define FIELDS(...) type.AddFields({MERINTH_EACH(MERINTH_FIELD, __VA_ARGS__)})
#define OPERATIONS(...) type.AddOperations({MERINTH_EACH(MERINTH_OPERATION, __VA_ARGS__)})
/// Declares one of several overloads: OVERLOAD(UpdateText, void(float));
#define OVERLOAD(name, ...) \
    type.AddOperations(     \
        {::merinth::detail::MakeOperation<Self, ::merinth::detail::Choose<__VA_ARGS__>(&Self::name)>(#name)})

namespace merinth {

class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    /// Classes of a lower rank start first; the usual rank is 0.
    void StartRank(int rank) { info.startRank = rank; }
    /// Lets content write these fields straight on a node, which then gets this component.
    void NodeAttributes(std::initializer_list<std::string_view> fields);

    void AddFields(std::initializer_list<FieldInfo> fields);
    void AddOperations(std::initializer_list<OperationInfo> operations);

private:
    TypeInfo& info;
};

namespace detail {

// Values are held as int, whatever the enumeration's underlying type.
struct EnumEntry {
    std::string_view name;
    int value;
};

bool DeclareEnum(const std::type_info& id, std::initializer_list<EnumEntry> entries);
// A null baseId marks a record. A null make means the class cannot be default constructed, and a
// null registerInstance that it has no such function.
bool DeclareType(std::string_view name, const std::type_info& id, const std::type_info* baseId, Component* (*make)(),
                 void (*registerInstance)(Component&), void (*declare)(TypeBuilder&));
[[noreturn]] void ThrowBadArgument(std::string_view text, const std::type_info& wanted);

// The fallback for a type that fits no form below: it is taken to be a RECORD, and only its type
// id is stored.
template <class T>
struct ValueTypeOf {
    static constexpr ValueType value{.kind = ValueType::Kind::Record, .id = &typeid(T)};
};

template <HasTextForm T>
struct ValueTypeOf<T> {
    static bool Parse(std::string_view text, void* to) { return TextForm<T>::Parse(text, *static_cast<T*>(to)); }
    static std::string Format(const void* from) { return TextForm<T>::Format(*static_cast<const T*>(from)); }
    static void Copy(const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); }
    // Parses into a throwaway value, so text can be tested without an object to write to.
    static bool Accepts(std::string_view text) {
        T unused{};
        return Parse(text, &unused);
    }
    static constexpr ValueType value{ValueType::Kind::Plain, &typeid(T), Parse, Format, Copy, Accepts};
};

// The id is that of the type referred to, not of the Ref itself.
template <class T>
struct ValueTypeOf<Ref<T>> {
    static constexpr ValueType value{.kind = ValueType::Kind::Reference, .id = &typeid(T)};
};

// Covers events with no argument or with several; void says that there is no single value to pass
// on.
template <class... T>
struct ValueTypeOf<Event<T...>> {
    static constexpr ValueType value{.kind = ValueType::Kind::Event, .id = &typeid(void)};
};

// More specialised than the form above, so an event with exactly one argument lands here and also
// describes that argument.
template <class T>
struct ValueTypeOf<Event<T>> {
    static constexpr ValueType value{.kind = ValueType::Kind::Event, .id = &typeid(T), .entry = &ValueTypeOf<T>::value};
};

// The constraint keeps a vector that has its own text form out of here; otherwise both this and
// the HasTextForm version would match, and the choice would be ambiguous.
template <class T>
requires(!HasTextForm<std::vector<T>>) struct ValueTypeOf<std::vector<T>> {
    using List = std::vector<T>;
    static size_t Size(const void* list) { return static_cast<const List*>(list)->size(); }
    static void Resize(void* list, size_t size) { static_cast<List*>(list)->resize(size); }
    // The index is not checked, and the address holds only until the list is next resized.
    static void* At(void* list, size_t index) { return &(*static_cast<List*>(list))[index]; }
    static constexpr ValueType value{.kind = ValueType::Kind::List,
                                     .id = &typeid(List),
                                     .entry = &ValueTypeOf<T>::value,
                                     .size = Size,
                                     .resize = Resize,
                                     .at = At};
};

// For a component, `owner` must be a Component* turned into void*, not a Self*. Casting back
// through Component first lets the compiler adjust the address: if Component lies 16 bytes into
// Self, the second cast subtracts 16. A record is passed as its own address.
template <class Self, auto member>
void* LocateField(void* owner) {
    using Stored = std::conditional_t<std::is_base_of_v<Component, Self>, Component, Self>;
    return &(static_cast<Self*>(static_cast<Stored*>(owner))->*member);
}

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

// The type that holds a converted argument during the call. References and const are dropped, and
// a string_view becomes a std::string so that something owns the text: both `const std::string&`
// and `std::string_view` give std::string.
template <class T>
using StoredParameter =
    std::conditional_t<std::is_same_v<std::remove_cvref_t<T>, std::string_view>, std::string, std::remove_cvref_t<T>>;

// These four are never defined; they serve only inside decltype to read the parameter type from a
// member pointer. An operation with two or more parameters matches none of them and does not
// compile.
template <class Result, class Class, class Parameter>
StoredParameter<Parameter> ParameterOf(Result (Class::*)(Parameter));
template <class Result, class Class, class Parameter>
StoredParameter<Parameter> ParameterOf(Result (Class::*)(Parameter) const);
template <class Result, class Class>
void ParameterOf(Result (Class::*)());
template <class Result, class Class>
void ParameterOf(Result (Class::*)() const);

// With the signature given, only one overload can convert to the parameter: Choose<void(float)>
// picks UpdateText(float) from among its namesakes.
template <class Signature, class Class>
constexpr auto Choose(Signature Class::*operation) {
    return operation;
}

template <class T>
T ArgumentAs(const Argument& argument) {
    T value{};
    // A Ref takes the object through its Handle base, which does not look at T, so the caller must
    // already have matched the object's type. Other types are parsed from the text.
    if constexpr (kIsRef<T>)
        static_cast<Handle&>(value) = argument.object;
    else if (!TextForm<T>::Parse(argument.text, value))
        ThrowBadArgument(argument.text, typeid(T));
    return value;
}

// One plain function signature for every operation, so they can all be stored as the same pointer
// type. The owner must really be a Self, as the cast is unchecked.
template <class Self, auto operation, class... Parameter>
void CallWith(Component& owner, [[maybe_unused]] const Argument& argument) {
    Self& self = static_cast<Self&>(owner);
    // A returned Routine goes through Run, so it does not start on an inactive node. The converted
    // argument lasts only until this statement ends, so a routine that needs it after a wait must
    // take a value that owns its data.
    if constexpr (std::is_same_v<std::invoke_result_t<decltype(operation), Self&, Parameter...>, Routine>)
        owner.Run((self.*operation)(ArgumentAs<Parameter>(argument)...));
    else
        static_cast<void>((self.*operation)(ArgumentAs<Parameter>(argument)...));
}

// A null parameter type stands for "takes nothing": Open() gives {"Open", nullptr, ...}, while
// SetCount(int) gives {"SetCount", &ValueTypeOf<int>::value, ...}.
template <class Self, auto operation>
constexpr OperationInfo MakeOperation(std::string_view name) {
    using Parameter = decltype(ParameterOf(operation));
    if constexpr (std::is_void_v<Parameter>)
        return {name, nullptr, CallWith<Self, operation>};
    else
        return {name, &ValueTypeOf<Parameter>::value, CallWith<Self, operation, Parameter>};
}

template <class Class, class Base>
bool Declare(std::string_view name, void (*declare)(TypeBuilder&)) {
    // A Base of void is how RECORD comes through here; it has nothing to make or register.
    if constexpr (std::is_void_v<Base>) {
        return DeclareType(name, typeid(Class), nullptr, nullptr, nullptr, declare);
    } else {
        static_assert(std::is_base_of_v<Base, Class>);
        Component* (*make)() = nullptr;
        void (*registerInstance)(Component&) = nullptr;
        // Left null for an abstract class, which can then still be declared as a base for others.
        if constexpr (std::is_default_constructible_v<Class>) make = []() -> Component* { return new Class(); };
        // Found by the presence of the member, so deriving from Singleton is enough to have
        // instances registered.
        if constexpr (requires { &Class::RegisterInstance; }) registerInstance = &Class::RegisterInstance;
        return DeclareType(name, typeid(Class), &typeid(Base), make, registerInstance, declare);
    }
}

}  // namespace detail
}  // namespace merinth

#define MERINTH_JOIN_NOW(a, b) a##b
#define MERINTH_JOIN(a, b) MERINTH_JOIN_NOW(a, b)

// Ends in a function header, so the braces written after the macro become the body of Declare. The
// unnamed namespace keeps declarations on the same line of two source files from clashing.
#define MERINTH_DECLARE(Class, Base, Name)                                                                      \
    namespace {                                                                                                 \
    struct Name {                                                                                               \
        using Self = Class;                                                                                     \
        static void Declare(::merinth::TypeBuilder& type);                                                      \
    };                                                                                                          \
    [[maybe_unused]] const bool MERINTH_JOIN(k, Name) = ::merinth::detail::Declare<Class, Base>(#Class,         \
                                                                                                Name::Declare); \
    }                                                                                                           \
    void Name::Declare([[maybe_unused]] ::merinth::TypeBuilder& type)

// The comma at the end belongs to the macro, since MERINTH_EACH puts nothing between its results;
// a braced list allows the last one.
#define MERINTH_FIELD(name)                                               \
    {#name, &::merinth::detail::ValueTypeOf<decltype(Self::name)>::value, \
     ::merinth::detail::LocateField<Self, &Self::name>},
#define MERINTH_OPERATION(name) ::merinth::detail::MakeOperation<Self, &Self::name>(#name),
#define MERINTH_ENUM_NAME(name) {#name, static_cast<int>(Self::name)},

// Applies a macro to each of up to 85 arguments.
#define MERINTH_EACH(macro, ...) __VA_OPT__(MERINTH_RESCAN(MERINTH_EACH_STEP(macro, __VA_ARGS__)))
// Handles the first argument and leaves a call for the rest. A macro cannot expand inside its own
// expansion, so that call is left unfinished and completed by the next rescan: (a, b, c) yields a,
// then b, then c.
#define MERINTH_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(MERINTH_EACH_AGAIN MERINTH_PARENS(macro, __VA_ARGS__))
#define MERINTH_EACH_AGAIN() MERINTH_EACH_STEP
// Kept apart from MERINTH_EACH_AGAIN so that the name is not yet followed by a parenthesis when
// first scanned, which delays its expansion by one pass.
#define MERINTH_PARENS ()
// Each level applies the next one four times: 64 passes at the innermost level, then 16, 4 and 1
// above it, make 85. Arguments beyond what the passes reach would leave an unexpanded macro name
// in the code.
#define MERINTH_RESCAN(...) MERINTH_RESCAN16(MERINTH_RESCAN16(MERINTH_RESCAN16(MERINTH_RESCAN16(__VA_ARGS__))))
#define MERINTH_RESCAN16(...) MERINTH_RESCAN4(MERINTH_RESCAN4(MERINTH_RESCAN4(MERINTH_RESCAN4(__VA_ARGS__))))
#define MERINTH_RESCAN4(...) MERINTH_RESCAN1(MERINTH_RESCAN1(MERINTH_RESCAN1(MERINTH_RESCAN1(__VA_ARGS__))))
#define MERINTH_RESCAN1(...) __VA_ARGS__
