/*
 * Turns XML text into Elements and back, and gives XmlAttributes its text forms for each kind of
 * value. On the way in, pugixml parses the text and Reader copies its tree into Elements that
 * carry file and line, so later errors can name the place. On the way out, AppendElement mirrors
 * the Elements into a pugixml document, which is saved to a string. Malformed input and refused
 * values end in a ContentError.
 */
#include "engine/scene/xml_attributes.h"

#include <unicode/utf8.h>

#include <pugixml.hpp>

#include "engine/core/text.h"

namespace merinth {
namespace {

// Bounds the recursion of Convert, which a deeply nested file could otherwise drive until the
// stack runs out. The root has depth 0.
constexpr int kDeepestNesting = 200;

// Refuses infinity and NaN even where ParseFloat takes them, so that neither gets into a field.
std::optional<float> ParseFinite(std::string_view text) {
    const std::optional<float> value = ParseFloat(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// "(1, 2.5, -3)" loses its brackets and splits into three numbers. Fewer than three, or one that
// is not finite, fails the whole; parts after the third are ignored.
std::optional<Vec3> GetVectorFromString(std::string_view text) {
    const auto parts = Split(ReplaceAll(ReplaceAll(std::string(text), "(", ""), ")", " "), ',');
    Vec3 vector;
    for (size_t axis = 0; axis < 3; ++axis) {
        const auto value = axis < parts.size() ? ParseFinite(parts[axis]) : std::nullopt;
        if (!value) return std::nullopt;
        vector[axis] = *value;
    }
    return vector;
}

std::string VectorText(Vec3 v) {
    return fmt::format("({}, {}, {})", FixedText(v.x, 2), FixedText(v.y, 2), FixedText(v.z, 2));
}

// Cannot fail. It returns an optional only to fit the macro below.
std::optional<std::string> ParseText(std::string_view text) {
    return std::string(text);
}

/// Turns one XML text into elements that know their lines.
class Reader {
public:
    Reader(const char* file, std::string_view xml) : file(file), xml(xml) {}

    // The pugixml document dies with this call, so Convert copies every name and value out of it.
    Element Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
        if (!result) throw ContentError(At(result.offset), "{}", result.description());
        return Convert(document.document_element(), 0);
    }

private:
    /// Offsets only ever grow, so the lines are counted once.
    Element At(size_t offset) {
        for (; counted < std::min(offset, xml.size()); ++counted) line += xml[counted] == '\n';
        return {.file = file, .line = line};
    }

    Element Convert(pugi::xml_node source, int depth) {
        Element element = At(source.offset_debug());
        element.kind = source.name();
        if (depth > kDeepestNesting) throw ContentError(element, "the elements are nested too deeply");
        for (pugi::xml_attribute attribute : source.attributes()) {
            // pugixml lets a repeated attribute pass, so it is caught here.
            if (element.Has(attribute.name())) throw ContentError(element, "\"{}\" is given twice", attribute.name());
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        // Text around child elements is joined: "<a>x<b/>y</a>" has the text "xy".
        for (pugi::xml_node child : source.children()) {
            if (child.type() == pugi::node_element)
                element.children.push_back(Convert(child, depth + 1));
            else
                element.text += child.value();
        }
        return element;
    }

    const char* file;
    std::string_view xml;
    // `line` is always one more than the newlines among the first `counted` bytes, so the two must
    // change together.
    size_t counted = 0;
    int line = 1;
};

std::string CarriedByXml(const std::string& text) {
    std::string kept;
    for (int32_t next = 0, length = static_cast<int32_t>(text.size()); next < length;) {
        const int32_t begin = next;
        UChar32 letter;
        // Moves `next` past one character and gives a negative letter for malformed UTF-8, which
        // the test below then drops. Kept characters are copied byte for byte, so "a", a control
        // character 1 and "b" come out as "ab".
        U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), next, length, letter);
        const bool isSpace = letter == '\t' || letter == '\n' || letter == '\r';
        if (isSpace || (letter >= ' ' && letter != 0xfffe && letter != 0xffff)) kept.append(text, begin, next - begin);
    }
    return kept;
}

// Writes the kind, the attributes and the children, but not the element's `text`.
void AppendElement(pugi::xml_node parent, const Element& element) {
    pugi::xml_node node = parent.append_child(element.kind.c_str());
    for (const auto& [name, value] : element.attributes)
        node.append_attribute(name.c_str()) = CarriedByXml(value).c_str();
    for (const Element& child : element.children) AppendElement(node, child);
}

}  // namespace

// Defines both directions for one type. Parse leaves `value` alone when it fails. A further type
// used with Value needs its own line below, or the program will not link.
#define MERINTH_ATTRIBUTE_FORM(Type, format, parse)                 \
    template <>                                                     \
    std::string XmlAttributes::Format(const Type& value) {          \
        return format(value);                                       \
    }                                                               \
    template <>                                                     \
    bool XmlAttributes::Parse(std::string_view text, Type& value) { \
        const auto parsed = parse(text);                            \
        if (parsed) value = *parsed;                                \
        return parsed.has_value();                                  \
    }

MERINTH_ATTRIBUTE_FORM(std::string, ToText, ParseText)
MERINTH_ATTRIBUTE_FORM(bool, BoolText, ParseBool)
MERINTH_ATTRIBUTE_FORM(int, ToText, ParseInt)
MERINTH_ATTRIBUTE_FORM(float, FloatText, ParseFinite)
MERINTH_ATTRIBUTE_FORM(Vec3, VectorText, GetVectorFromString)
MERINTH_ATTRIBUTE_FORM(DateTime, DateText, ParseDate)

void XmlAttributes::Refuse(std::string_view name) const {
    if (!Has(name)) throw ContentError(element, "<{}> lacks \"{}\"", element.kind, name);
    // The cut at 40 bytes may split a character, and CarriedByXml drops the broken end.
    throw ContentError(element, "<{}> has the bad value {}=\"{}\"", element.kind, name,
                       CarriedByXml(element[name].substr(0, 40)));
}

void XmlAttributes::Text(std::string_view name, std::string& field) {
    if (written) written->Set(name, field);
    if (isApplying) field = element[name];
}

void XmlAttributes::Within(std::string_view name, int& field, std::int64_t least, std::int64_t greatest) {
    const int value = Value(name, field);
    // Applies while checking too, but not while writing. The bounds are 64 bits wide, so they may
    // lie beyond what an int holds.
    if (IsReading() && (value < least || value > greatest)) Refuse(name);
    if (isApplying) field = value;
}

void XmlAttributes::Colour(std::string_view name, Color& field) {
    std::string text = ToUpper(ToText(field.WithAlpha(1)));
    Text(name, text);
    // While checking, `text` is still the field's own colour, so a bad one is never refused. While
    // reading, "#FFF" is too short and gives kClear.
    const bool isHex = text.size() == 7 && text[0] == '#' && !Contains(text, "/");
    if (isApplying) field = isHex ? FromText<Color>(text).value_or(kClear) : kClear;
}

Element ParseXml(const char* file, std::string_view xml) {
    return Reader(file, xml).Read();
}

std::string XmlDocumentText(const Element& root) {
    struct Writer : pugi::xml_writer {
        // pugixml may hand over the document in several pieces, so each is appended.
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
        std::string text;
    } writer;
    pugi::xml_document document;
    AppendElement(document, root);
    document.save(writer, "  ");
    // A member is not moved by a plain return, hence the explicit move.
    return std::move(writer.text);
}

}  // namespace merinth
