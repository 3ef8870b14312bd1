#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/text_form.h"

namespace merinth {

/// One XML element of the content, with its place for messages.
struct Element {
    struct Attribute {
        std::string name, value;
    };

    std::string kind;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// The characters directly inside it.
    std::string text;
    const char* file = "";
    int line = 0;

    /// Null when absent.
    const std::string* Find(std::string_view attribute) const;
    bool Has(std::string_view attribute) const { return Find(attribute) != nullptr; }
    /// Empty when absent.
    const std::string& operator[](std::string_view attribute) const;
    const std::string& Name() const { return (*this)["name"]; }

    /// Both throw a ContentError on a value that does not parse; the first also when it is absent.
    template <HasTextForm T>
    T Get(std::string_view attribute) const {
        T value{};
        const std::string* written = Find(attribute);
        if (!written || !TextForm<T>::Parse(*written, value)) ThrowBadAttribute(attribute);
        return value;
    }
    template <HasTextForm T>
    T Get(std::string_view attribute, T fallback) const {
        return Has(attribute) ? Get<T>(attribute) : fallback;
    }
    /// Throws a ContentError on any other attribute.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    /// For forms: a new element that reports this one's place.
    Element Make(std::string newKind, std::vector<Attribute> newAttributes = {}) const;
    Element& Set(std::string_view attribute, std::string value);
    /// Appends a child and returns it; the reference holds until the next Add.
    Element& Add(Element child);

    /// "file:line".
    std::string Place() const;
    /// The element, or only what is inside it, as XML again.
    std::string Xml() const;
    std::string InnerXml() const;

private:
    [[noreturn]] void ThrowBadAttribute(std::string_view attribute) const;
};

/// Broken content. Its message begins with the file and line.
class ContentError : public Failure {
public:
    template <class... Args>
    ContentError(const Element& where, fmt::format_string<Args...> format, Args&&... args)
        : Failure("{}: {}", where.Place(), fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Every definition in the content folder, parsed on first use and kept for the whole process.
namespace Content {

/// Beside the program, or under ../share/merinth once installed.
const std::filesystem::path& Folder();

/// Null when there is none.
const Element* Find(std::string_view kind, std::string_view name);
/// Throws a Failure when there is none.
const Element& Get(std::string_view kind, std::string_view name);
/// In the order of the files' paths, then of their lines.
const std::vector<const Element*>& All(std::string_view kind);

/// Adds the definitions of an XML text (without the <content> around them) for as long as it lives; they hide the
/// folder's own of the same name. For tests. Throws a ContentError on malformed XML.
class Overlay {
public:
    explicit Overlay(std::string_view xml);
    Overlay(const Overlay&) = delete;
    ~Overlay();

private:
    std::vector<Element> definitions;
};

/// Changes whenever an overlay comes or goes, so that caches of definitions know to empty.
int Revision();

/// Checks every definition with its kind's check, which loads every scene and template, and returns the problems.
/// Needs a World, whose persistent roots may answer the scenes' bindings.
std::vector<std::string> Check();

/// Reads and checks one definition; throws on a problem.
using DefinitionCheck = void (*)(const Element& definition);
/// Gives what stands in a node in place of the form: components, <node>, <at>, other forms. An <at> without a path
/// speaks of the node itself.
using FormExpander = std::vector<Element> (*)(const Element& form);

bool DeclareDefinition(std::string_view kind, DefinitionCheck check);
bool DeclareForm(std::string_view kind, FormExpander expand);
FormExpander FindForm(std::string_view kind);

}  // namespace Content

/// Fills "{name}" and "{2*name+1}" in a definition's attributes and text, and carries out <param>, <repeat> and
/// `if` (docs/content.md), for any kind of definition. Of `arguments`, those that a <param> declares are used.
Element ExpandParameters(const Element& definition, const std::vector<Element::Attribute>& arguments = {});
/// Whether a <param> of the definition declares this name.
bool HasParameter(const Element& definition, std::string_view name);

}  // namespace merinth

#define MERINTH_CONTENT_NAME_NOW(line) kContentDeclared##line
#define MERINTH_CONTENT_NAME(line) MERINTH_CONTENT_NAME_NOW(line)

/// Declares a kind of definition and its check (or nullptr): DEFINITION("sound", CheckSound);
#define DEFINITION(kind, ...)                                           \
    [[maybe_unused]] static const bool MERINTH_CONTENT_NAME(__LINE__) = \
        ::merinth::Content::DeclareDefinition(kind, __VA_ARGS__)
/// Declares a shorthand: <kind .../> inside a node, or kind="X" on a node, which stands for <kind name="X"/>.
#define FORM(kind, ...)                                                 \
    [[maybe_unused]] static const bool MERINTH_CONTENT_NAME(__LINE__) = \
        ::merinth::Content::DeclareForm(kind, __VA_ARGS__)
