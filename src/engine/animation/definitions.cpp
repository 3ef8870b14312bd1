/*
 * Expands a definition by recursion: parameters are filled, then each <use> gives way to the
 * expanded children of what it names, in the same place. Attributes that the user lacks are taken
 * over as well.
 */
#include "engine/animation/definitions.h"

namespace merinth {
namespace {

constexpr int kDeepestUse = 16;

Element Expanded(const Element& definition, const std::vector<Element::Attribute>& arguments, int depth) {
    // Stops a circle of uses, and also a plain chain that goes deeper than 16.
    if (depth > kDeepestUse) throw ContentError(definition, "\"{}\" uses itself", definition.Name());
    Element whole = ExpandParameters(definition, arguments);
    for (Element& child : std::exchange(whole.children, {})) {
        if (child.kind != "use") {
            whole.Add(std::move(child));
            continue;
        }
        const Element* other = Content::Find(whole.kind, child[whole.kind]);
        if (!other) throw ContentError(child, "there is no {} \"{}\"", whole.kind, child[whole.kind]);
        for (const auto& [name, value] : child.attributes)
            if (name != whole.kind && !HasParameter(*other, name))
                throw ContentError(child, "\"{}\" has no parameter \"{}\"", other->Name(), name);

        Element used = Expanded(*other, child.attributes, depth + 1);
        // The definition's own attributes win, and an earlier use wins over a later one.
        for (const auto& [name, value] : used.attributes)
            if (!whole.Has(name)) whole.Set(name, value);
        std::ranges::move(used.children, std::back_inserter(whole.children));
    }
    return whole;
}

}  // namespace

Element WithUses(const Element& definition) {
    return Expanded(definition, {}, 0);
}

}  // namespace merinth
