/*
 * Reads the game's state back as text, then checks it, waits on it or prints it. Expect and until
 * share Matches, so a wanted value means the same in both. Expect reads once and fails at once,
 * while until hands the session a condition to wait for.
 */
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "playtest/command.h"
#include "playtest/lookup.h"
#include "playtest/step.h"

namespace merinth {
namespace {

/// A wanted value: a text, or a comparison such as ">= 5", "!= 0" or "~ part of it".
bool Matches(const std::string& actual, const std::string& wanted) {
    // Equality comes first, so a text that merely looks like a comparison still matches itself. It
    // is also the only way for a text such as "Level 5" to match, as its first word is no sign.
    if (actual == wanted) return true;
    const size_t space = wanted.find(' ');
    if (space == wanted.npos) {
        if (ParseBool(wanted)) return ParseBool(actual) == ParseBool(wanted);
        // Only a wanted text with a point is compared by value: "2.50" matches "2.5". Parsing it
        // first matters, since two texts that are no numbers would be equal as empty optionals.
        return Contains(wanted, ".") && ParseFloat(wanted) && ParseFloat(actual) == ParseFloat(wanted);
    }
    const std::string sign = wanted.substr(0, space), operand = wanted.substr(space + 1);
    // The operand is matched anew, so "!= ~ err" holds while the text lacks "err".
    if (sign == "!=") return !Matches(actual, operand);
    if (sign == "~") return Contains(actual, operand);
    const std::optional<float> left = ParseFloat(actual), right = ParseFloat(operand);
    // An empty optional orders below every number, so without this a text that is no number would
    // pass "< 5".
    if (!left || !right) return false;
    return (sign == "<" && left < right) || (sign == "<=" && left <= right) || (sign == ">" && left > right) ||
           (sign == ">=" && left >= right);
}

void UntilValue(Session& session, const std::string& target, const std::string& wanted) {
    std::string last;
    const auto holds = [&] {
        // A value that cannot be read yet counts as not holding, and its message is kept as what
        // was last seen, for the Failure thrown below.
        try {
            last = ReadValue(target);
            return Matches(last, wanted);
        } catch (const Failure& notYet) {
            last = notYet.what();
            return false;
        }
    };
    try {
        session.Until(target, holds);
    } catch (const Failure& failure) {
        throw Failure("{} (last seen: {})", failure.what(), last);
    }
}

void PrintTree(const Node& node, int depth) {
    // Leaves out the whole branch, as the children are reached only through their parent.
    if (!node.IsActiveInTree()) return;
    const std::string text = node.Get<Text>() ? fmt::format(" \"{}\"", node.Get<Text>()->text) : "";
    PrintLine(std::string(2 * depth, ' ') + node.name + text);
    for (const auto& child : node.ChildNodes()) PrintTree(*child, depth + 1);
}

}  // namespace

STEP("until") {
    // The keywords are tried first. Take leaves any other word unread, so it becomes the target
    // below.
    if (arguments.Take("scene")) return session.UntilScene(arguments.Path());
    if (arguments.Take("visible")) return session.UntilVisible(arguments.Path());
    if (arguments.Take("hidden")) {
        const std::string path = arguments.Path();
        // Asks by path at each check instead of holding on to a node found once.
        return session.Until(path + " to hide", [&] { return !IsShown(path); });
    }
    const std::string target = arguments.Word();
    UntilValue(session, target, arguments.Rest());
}

STEP("print") {
    PrintLine(ReadValue(arguments.Path()));
}

STEP("tree") {
    if (!arguments.IsEmpty()) return PrintTree(FindNode(arguments.Path()), 0);
    for (const auto& root : World::Current().Roots()) PrintTree(*root, 0);
}

STEP("expect") {
    const std::string actual = ReadValue(arguments.Word());
    if (!Matches(actual, arguments.Rest())) throw Failure("it is \"{}\"", actual);
}

STEP("expect-visible") {
    if (!IsShown(FindNode(arguments.Path()))) throw Failure("it is hidden");
}

STEP("expect-hidden") {
    // The node must be found before it can count as hidden.
    const Node& node = FindNode(arguments.Path());
    if (IsShown(node)) throw Failure("{} is visible", node.Path());
}

STEP("shot") {
    session.Shot(arguments.Path());
}

}  // namespace merinth
