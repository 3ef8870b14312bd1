/*
 * Expands content elements by filling the braces in their attributes and text from variables,
 * dropping those whose conditions fail and unrolling repeats. ExpandParameters first gathers a
 * definition's variables, then ExpandInto walks its children with them. The variables are one
 * shared list, which ExpandInto lengthens for a repeat's round and cuts back afterwards, so nested
 * repeats see the outer ones. ExpandRepeatedDefinitions uses the same rounds to make whole
 * definitions.
 */
#include "engine/core/text.h"
#include "engine/scene/expression.h"

namespace merinth {
namespace {

constexpr int kMostRepeats = 10000;

std::string Filled(std::string_view text, const Variables& variables, const Element& where) {
    try {
        return FillBraces(text, variables);
    } catch (const Failure& failure) {
        // The message goes in as an argument, not as the format, since it may itself contain
        // braces.
        throw ContentError(where, "{}", failure.what());
    }
}

bool IsCondition(std::string_view attribute) {
    return attribute == "if" || attribute == "unless";
}

// With several conditions on one element, all must pass. An empty value counts as false, and a
// text that is no bool as true, so a condition can test whether a variable is filled. For example,
// unless="0" keeps the element.
bool IsWanted(const Element& element, const Variables& variables) {
    return std::ranges::all_of(element.attributes, [&](const Element::Attribute& attribute) {
        if (!IsCondition(attribute.name)) return true;
        const std::string value = Filled(attribute.value, variables, element);
        const bool holds = !value.empty() && FromText<bool>(value).value_or(true);
        return holds == (attribute.name == "if");
    });
}

/// The element without its children.
Element FilledHead(const Element& element, const Variables& variables) {
    Element head = element.Make(element.kind);
    head.attributes.reserve(element.attributes.size());
    for (const auto& [name, value] : element.attributes)
        if (!IsCondition(name)) head.attributes.push_back({name, Filled(value, variables, element)});
    head.text = Filled(element.text, variables, element);
    return head;
}

/// The variables that each round of a repeat adds.
std::vector<Variables> Rounds(const Element& repeat, const Variables& outer) {
    Element head = repeat.Make(repeat.kind);
    // Where there are rows, count, var and in are no settings; they become ordinary variables of
    // each round further down.
    const bool hasRows = std::ranges::count(repeat.children, "row", &Element::kind) > 0;
    for (std::string_view setting : {"count", "from", "var", "in"})
        if (repeat.Has(setting) && (!hasRows || setting == "from"))
            head.Set(setting, Filled(repeat[setting], outer, repeat));

    std::vector<Variables> rounds;
    if (head.Has("count")) {
        const int count = head.Get<int>("count");
        // Checked before the resize, so that a huge count allocates nothing. A negative count
        // gives no rounds.
        if (count > kMostRepeats) throw ContentError(repeat, "{} repeats are too many", count);
        rounds.resize(std::max(count, 0));
    } else if (head.Has("in")) {
        for (const std::string& word : Words(head["in"])) rounds.push_back({{head.Get<std::string>("var"), word}});
    } else {
        for (const Element& row : repeat.children)
            if (row.kind == "row" && IsWanted(row, outer)) rounds.push_back(FilledHead(row, outer).attributes);
    }

    // With "in", var already names the word, so the counter stays "i".
    const std::string counter = head.Has("count") && head.Has("var") ? head["var"] : "i";
    int index = head.Get("from", 0);
    for (Variables& round : rounds) {
        // Rows that were not wanted are already gone and use up no number. From 3 with a count of
        // 2, the counter reads 3, then 4.
        round.insert(round.begin(), {counter, std::to_string(index++)});
        for (const auto& [name, value] : repeat.attributes) {
            // A value that the round already has wins, so an attribute of the repeat is a default
            // for its rows: with size="2" on the repeat, a row with size="5" keeps 5.
            if (head.Has(name) || IsCondition(name) || std::ranges::count(round, name, &Element::Attribute::name))
                continue;
            // Built anew for each attribute, so that one can use those written before it.
            Variables known = outer;
            known.insert(known.end(), round.begin(), round.end());
            round.push_back({name, Filled(value, known, repeat)});
        }
    }
    return rounds;
}

void ExpandInto(std::vector<Element>& result, const Element& element, Variables& variables) {
    if (element.kind == "param" || !IsWanted(element, variables)) return;
    if (element.kind != "repeat") {
        Element& expanded = result.emplace_back(FilledHead(element, variables));
        // The recursion adds to the new element's own list and not to `result`, so the reference
        // `expanded` stays valid.
        for (const Element& child : element.children) ExpandInto(expanded.children, child, variables);
        return;
    }
    const size_t outerCount = variables.size();
    for (const Variables& round : Rounds(element, variables)) {
        variables.insert(variables.end(), round.begin(), round.end());
        for (const Element& child : element.children)
            if (child.kind != "row") ExpandInto(result, child, variables);
        // Drops this round's variables before the next round adds its own.
        variables.resize(outerCount);
    }
}

}  // namespace

bool HasParameter(const Element& definition, std::string_view name) {
    return std::ranges::any_of(definition.children,
                               [&](const Element& child) { return child.kind == "param" && child.Has(name); });
}

Element ExpandParameters(const Element& definition, const std::vector<Element::Attribute>& arguments) {
    Variables variables;
    for (const Element& child : definition.children) {
        if (child.kind != "param") continue;
        for (const auto& [name, fallback] : child.attributes) {
            const auto given = std::ranges::find(arguments, name, &Element::Attribute::name);
            // Defaults are filled in order, so one can use the parameters before it: with a="2"
            // b="{a}" and the argument a="5", b becomes 5. A given argument is taken as it stands.
            variables.push_back({name, given != arguments.end() ? given->value : Filled(fallback, variables, child)});
        }
    }
    Element expanded = FilledHead(definition, variables);
    for (const Element& child : definition.children) ExpandInto(expanded.children, child, variables);
    return expanded;
}

std::vector<Element> ExpandRepeatedDefinitions(const Element& repeat) {
    std::vector<Element> definitions;
    for (Variables& round : Rounds(repeat, {})) {
        for (const Element& child : repeat.children) {
            if (child.kind == "row") continue;
            if (!std::ranges::count(child.children, "param", &Element::kind)) {
                ExpandInto(definitions, child, round);
                continue;
            }
            // Its braces must wait for its own parameters; the round's variables join those.
            Element& definition = definitions.emplace_back(child);
            definition.Set("name", Filled(child.Name(), round, child));
            // Goes in front because ExpandParameters gathers in order; the definition's own
            // defaults can then use the round's variables.
            definition.children.insert(definition.children.begin(), child.Make("param", round));
        }
    }
    return definitions;
}

}  // namespace merinth
