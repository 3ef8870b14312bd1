/*
 * Loads the XML definitions into one process-wide Library and answers lookups by kind and name.
 * The folder is read on first use; each definition is stored once and shelves point to it. An
 * overlay adds its own list and has the shelves rebuilt, which also raises the revision. Checks
 * and form expanders sit in separate registries that other source files fill through the macros in
 * the header.
 */
#include "engine/scene/content.h"

#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "engine/scene/expression.h"
#include "engine/scene/xml_attributes.h"

namespace merinth::Content {
namespace {

namespace fs = std::filesystem;

// The transparent std::less<> lets a string_view be looked up without building a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

std::vector<Element> ReadDefinitions(const char* file, std::string_view xml) {
    Element top = ParseXml(file, xml);
    if (top.kind != "content") throw ContentError(top, "the outermost element must be <content>");

    std::vector<Element> definitions;
    for (Element& child : top.children) {
        if (child.kind == "repeat")
            std::ranges::move(ExpandRepeatedDefinitions(child), std::back_inserter(definitions));
        else
            definitions.push_back(std::move(child));
    }
    return definitions;
}

/// The definitions of one kind.
struct Shelf {
    // Points into the Library's deque or an overlay's vector, so those elements must not move
    // while they are shelved.
    std::vector<const Element*> inOrder;
    ByName<const Element*> byName;
};

class Library {
public:
    Library() {
        // Directory iteration has no fixed order; the set sorts the paths so that All gives the
        // same order on every run.
        std::set<fs::path> paths;
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(Folder(), error))
            if (entry.path().extension() == ".xml") paths.insert(entry.path());
        if (error) Report(fmt::format("{}: {}", Folder().string(), error.message()));
        for (const fs::path& path : paths) Read(path);
        Index();
    }

    void Index() {
        ++revision;
        // Shelves are emptied in place rather than erased, so a reference that All returned for a
        // shelved kind still refers to that kind's current list.
        for (auto& [kind, shelf] : shelves) shelf = {};
        for (const Element& definition : definitions) Shelve(definition);
        // Overlays come after the folder's definitions, and newer ones after older, because the
        // last one shelved under a name wins.
        for (const auto* overlay : overlays)
            for (const Element& definition : *overlay) Shelve(definition);
    }

    ByName<Shelf> shelves;
    std::vector<const std::vector<Element>*> overlays;
    std::vector<std::string> problems;
    int revision = 0;

private:
    void Read(const fs::path& path) {
        // A file ui/door.xml in the folder is named "content/ui/door.xml" in messages.
        const std::string& name = fileNames.emplace_back("content" / path.lexically_relative(Folder()));
        std::ostringstream xml;
        xml << std::ifstream(path, std::ios::binary).rdbuf();
        try {
            // The whole file is parsed before the first Keep, so a file with a ContentError adds
            // nothing, while the other files still load.
            for (Element& definition : ReadDefinitions(name.c_str(), xml.view())) Keep(std::move(definition));
        } catch (const ContentError& error) {
            Report(error.what());
        }
    }

    // Within the folder the first definition of a name wins and a later one is reported, unlike an
    // overlay's, which replaces it.
    void Keep(Element definition) {
        Shelf& shelf = shelves[definition.kind];
        if (const auto first = shelf.byName.find(definition.Name()); first != shelf.byName.end())
            return Report(fmt::format("{}: the {} \"{}\" is already defined at {}", definition.Place(), definition.kind,
                                      definition.Name(), first->second->Place()));
        // Shelved only after it is stored, since the shelf keeps its address.
        Shelve(definitions.emplace_back(std::move(definition)));
    }

    // A replacement loses the old place in the order: with lamps A and B shelved, a new A leaves
    // B, A. Definitions without a name can be reached only through inOrder.
    void Shelve(const Element& definition) {
        Shelf& shelf = shelves[definition.kind];
        if (definition.Has("name"))
            if (const Element* hidden = std::exchange(shelf.byName[definition.Name()], &definition))
                std::erase(shelf.inOrder, hidden);
        shelf.inOrder.push_back(&definition);
    }

    void Report(std::string problem) {
        Log::Error("{}", problem);
        problems.push_back(std::move(problem));
    }

    // Elements keep their file as a bare const char*. A deque does not move its strings as it
    // grows at the end, so those pointers hold.
    std::deque<std::string> fileNames;
    std::deque<Element> definitions;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

// A static inside a function is built on first call, so declarations that run during start-up can
// use it whatever the order of the source files.
ByName<DefinitionCheck>& Checks() {
    static ByName<DefinitionCheck> checks;
    return checks;
}

ByName<FormExpander>& Forms() {
    static ByName<FormExpander> forms;
    return forms;
}

const Shelf& ShelfOf(std::string_view kind) {
    // An unknown kind gets this shared empty shelf, so that asking adds nothing to the map.
    static const Shelf kEmpty;
    const auto found = TheLibrary().shelves.find(kind);
    return found == TheLibrary().shelves.end() ? kEmpty : found->second;
}

void CheckDefinition(const Element& definition) {
    const auto check = Checks().find(definition.kind);
    if (check == Checks().end()) throw ContentError(definition, "unknown kind of definition <{}>", definition.kind);
    if (check->second) check->second(definition);
}

}  // namespace

// Found from the program's own path, not the working directory: /usr/bin/game without a content
// folder beside it reads /usr/share/merinth/content.
const fs::path& Folder() {
    static const fs::path folder = [] {
        const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path beside = programs / "content";
        return fs::exists(beside) ? beside : programs.parent_path() / "share/merinth/content";
    }();
    return folder;
}

const Element* Find(std::string_view kind, std::string_view name) {
    const auto& byName = ShelfOf(kind).byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const Element& Get(std::string_view kind, std::string_view name) {
    const Element* found = Find(kind, name);
    if (!found) throw Failure("there is no {} \"{}\"", kind, name);
    return *found;
}

const std::vector<const Element*>& All(std::string_view kind) {
    return ShelfOf(kind).inOrder;
}

// Parsing comes before registration, so malformed XML throws and leaves the library as it was. The
// library keeps the address of this member, which is why an overlay cannot be copied.
Overlay::Overlay(std::string_view xml)
    : definitions(ReadDefinitions("overlay", fmt::format("<content>{}</content>", xml))) {
    TheLibrary().overlays.push_back(&definitions);
    TheLibrary().Index();
}

Overlay::~Overlay() {
    std::erase(TheLibrary().overlays, &definitions);
    // Must run before the member is destroyed, or the shelves would point to freed elements.
    // Pointers that Find gave to this overlay's definitions end here.
    TheLibrary().Index();
}

int Revision() {
    return TheLibrary().revision;
}

std::vector<std::string> Check() {
    std::vector<std::string> problems = TheLibrary().problems;
    for (const auto& [kind, shelf] : TheLibrary().shelves) {
        for (const Element* definition : shelf.inOrder) {
            try {
                CheckDefinition(*definition);
            } catch (const ContentError& error) {
                // One broken element can fail several definitions that use it; its message carries
                // its own place, so it is listed once.
                if (!std::ranges::count(problems, error.what())) problems.push_back(error.what());
            } catch (const std::exception& error) {
                problems.push_back(fmt::format("{}: {}", definition->Place(), error.what()));
            }
        }
    }
    return problems;
}

// The first declaration of a kind stays; a second one changes nothing and returns false.
bool DeclareDefinition(std::string_view kind, DefinitionCheck check) {
    return Checks().emplace(kind, check).second;
}
bool DeclareForm(std::string_view kind, FormExpander expand) {
    return Forms().emplace(kind, expand).second;
}

FormExpander FindForm(std::string_view kind) {
    const auto found = Forms().find(kind);
    return found == Forms().end() ? nullptr : found->second;
}

}  // namespace merinth::Content

bool merinth::HasDefinition(std::string_view kind, std::string_view name) {
    return Content::Find(kind, name) != nullptr;
}
