#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/maths.h"

namespace merinth {

/// How a value is written in content, bindings and scripts. Specialise it to make a type usable as a field:
/// `static bool Parse(std::string_view, T&)` and `static std::string Format(const T&)`.
template <class T>
struct TextForm;

template <class T>
concept HasTextForm = requires(const T& value) {
    TextForm<T>::Format(value);
};

#define MERINTH_TEXT_FORM(Type)                                \
    template <>                                                \
    struct TextForm<Type> {                                    \
        static bool Parse(std::string_view text, Type& value); \
        static std::string Format(const Type& value);          \
    }

MERINTH_TEXT_FORM(bool);
MERINTH_TEXT_FORM(int);
MERINTH_TEXT_FORM(float);
MERINTH_TEXT_FORM(double);
MERINTH_TEXT_FORM(std::string);
/// Numbers between spaces. One number stands for all; two for a Vec3 leave z at 0.
MERINTH_TEXT_FORM(Vec2);
MERINTH_TEXT_FORM(Vec3);
MERINTH_TEXT_FORM(Vec4);
/// Euler angles.
MERINTH_TEXT_FORM(Quat);
/// "#rrggbb", "#rrggbbaa", "r g b [a]", or the name of a <color>; "/0.5" behind any of them sets the alpha.
MERINTH_TEXT_FORM(Color);

std::string EnumName(const std::type_info& type, int value);
std::optional<int> EnumValue(const std::type_info& type, std::string_view name);

/// An enumeration declared with ENUM (declare.h) is written by name, or by the number of one of its names.
template <class E>
requires std::is_enum_v<E>
struct TextForm<E> {
    static bool Parse(std::string_view text, E& value) {
        const std::optional<int> number = EnumValue(typeid(E), text);
        if (number) value = static_cast<E>(*number);
        return number.has_value();
    }
    static std::string Format(const E& value) { return EnumName(typeid(E), static_cast<int>(value)); }
};

template <size_t N>
struct FixedString {
    constexpr FixedString(const char (&from)[N]) { std::copy_n(from, N, letters); }
    char letters[N];
};

bool HasDefinition(std::string_view kind, std::string_view name);

/// Names a content definition of one kind, such as a sound. Content that names a missing one does not load.
template <FixedString kind>
struct Asset {
    std::string name;

    Asset() = default;
    Asset(std::string name) : name(std::move(name)) {}
    Asset(const char* name) : name(name) {}
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Asset&) const = default;
};

template <FixedString kind>
struct TextForm<Asset<kind>> {
    static bool Parse(std::string_view text, Asset<kind>& value) {
        value.name = text;
        return text.empty() || HasDefinition(kind.letters, text);
    }
    static std::string Format(const Asset<kind>& value) { return value.name; }
};

template <HasTextForm T>
std::string ToText(const T& value) {
    return TextForm<T>::Format(value);
}

template <HasTextForm T>
std::optional<T> FromText(std::string_view text) {
    T value{};
    return TextForm<T>::Parse(text, value) ? std::optional(value) : std::nullopt;
}

}  // namespace merinth
