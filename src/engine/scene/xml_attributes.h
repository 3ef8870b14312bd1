#pragma once

#include "engine/core/time.h"
#include "engine/scene/content.h"

namespace merinth {

/// The attributes of one element of a player's file, being written, checked or read. Each call names an attribute and
/// its field, so that one list of calls serves all three. A missing or bad value throws a ContentError.
class XmlAttributes {
public:
    static XmlAttributes Writing(Element& element) { return {element, &element, false}; }
    /// Reads, but stores nothing.
    static XmlAttributes Checking(const Element& element) { return {element, nullptr, false}; }
    static XmlAttributes Reading(const Element& element) { return {element, nullptr, true}; }

    /// Also while checking.
    bool IsReading() const { return !written; }
    bool IsApplying() const { return isApplying; }
    bool Has(std::string_view name) const { return element.Has(name); }
    const std::string& operator[](std::string_view name) const { return element[name]; }

    /// Writes the value and returns it, or returns what is read. An enumeration goes by its number.
    template <class T>
    T Value(std::string_view name, T value) {
        if constexpr (std::is_enum_v<T>) {
            const int number = Value(name, static_cast<int>(value));
            if (!TextForm<T>::Parse(std::to_string(number), value)) Refuse(name);
        } else if (written) {
            written->Set(name, Format(value));
        } else if (!Has(name) || !Parse(element[name], value)) {
            Refuse(name);
        }
        return value;
    }

    template <class T>
    void Required(std::string_view name, T& field) {
        T value = Value(name, field);
        if (isApplying) field = std::move(value);
    }
    /// A missing one leaves the field.
    template <class T>
    void Optional(std::string_view name, T& field) {
        if (written || Has(name)) Required(name, field);
    }
    /// A missing one reads as the empty text.
    void Text(std::string_view name, std::string& field);
    /// Required, and refused outside the range.
    void Within(std::string_view name, int& field, std::int64_t least, std::int64_t greatest);
    /// "#RRGGBB". A missing or unreadable one reads as transparent black.
    void Colour(std::string_view name, Color& field);

    [[noreturn]] void Refuse(std::string_view name) const;

private:
    XmlAttributes(const Element& element, Element* written, bool isApplying)
        : element(element), written(written), isApplying(isApplying) {}

    // These are defined for text, bool, int, float, Vec3 and DateTime.
    template <class T>
    static std::string Format(const T& value);
    template <class T>
    static bool Parse(std::string_view text, T& value);

    const Element& element;
    Element* written;
    bool isApplying;
};

/// The outermost element of an XML text. `file` must outlive it. Throws a ContentError on malformed text.
Element ParseXml(const char* file, std::string_view xml);
/// A whole document, one element a line. Characters that XML cannot carry are left out.
std::string XmlDocumentText(const Element& root);

}  // namespace merinth
