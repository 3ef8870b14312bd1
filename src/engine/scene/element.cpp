/*
 * Looks up, checks, builds and prints the elements of content. Reading by name goes through Find,
 * which scans the attributes in order, so the first of two equal names wins; Set replaces that
 * same entry. Xml and InnerXml call each other to print a whole tree, with values and text passed
 * through Escaped.
 */
#include "engine/core/text.h"
#include "engine/scene/content.h"

namespace merinth {
namespace {

std::string Escaped(std::string text) {
    // The ampersand must go first: done last, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    for (auto [letter, entity] : {std::pair{"&", "&amp;"}, {"<", "&lt;"}, {"\"", "&quot;"}})
        text = ReplaceAll(std::move(text), letter, entity);
    return text;
}

}  // namespace

const std::string* Element::Find(std::string_view attribute) const {
    for (const auto& [name, value] : attributes)
        if (name == attribute) return &value;
    return nullptr;
}

// An absent attribute reads as empty text, and Find tells the two apart. The static string keeps
// the returned reference valid.
const std::string& Element::operator[](std::string_view attribute) const {
    static const std::string kAbsent;
    const std::string* value = Find(attribute);
    return value ? *value : kAbsent;
}

void Element::ThrowBadAttribute(std::string_view attribute) const {
    if (!Has(attribute)) throw ContentError(*this, "<{}> needs \"{}\"", kind, attribute);
    throw ContentError(*this, "{}: bad or unknown value \"{}\"", attribute, (*this)[attribute]);
}

void Element::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const auto& attribute : attributes)
        if (!std::ranges::count(names, attribute.name))
            throw ContentError(*this, "<{}> has no attribute \"{}\"", kind, attribute.name);
}

// The new element takes this one's file and line, so Place() names the same source spot for both.
Element Element::Make(std::string newKind, std::vector<Attribute> newAttributes) const {
    return {std::move(newKind), std::move(newAttributes), {}, {}, file, line};
}

Element& Element::Set(std::string_view attribute, std::string value) {
    const auto present = std::ranges::find(attributes, attribute, &Attribute::name);
    if (present == attributes.end())
        attributes.push_back({std::string(attribute), std::move(value)});
    else
        present->value = std::move(value);
    return *this;
}

// Returns the stored child, so a chained call goes on in the child, whereas Set returns this
// element.
Element& Element::Add(Element child) {
    return children.emplace_back(std::move(child));
}

std::string Element::Place() const {
    return fmt::format("{}:{}", file, line);
}

std::string Element::Xml() const {
    std::string xml = '<' + kind;
    for (const auto& [name, value] : attributes) xml += fmt::format(" {}=\"{}\"", name, Escaped(value));
    return fmt::format("{}>{}</{}>", xml, InnerXml(), kind);
}

std::string Element::InnerXml() const {
    std::string xml = Escaped(text);
    for (const Element& child : children) xml += child.Xml();
    return xml;
}

}  // namespace merinth
