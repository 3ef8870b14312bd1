/*
 * Replaces braces in content text by values worked out from a list of variables. FillBraces passes
 * the inside of a pair to Evaluate, which tries three readings in turn: the name of a variable, a
 * comparison of texts, and arithmetic by Calculator. The parsing methods of Calculator take what
 * they understand off the front of `rest`, from Comparison, which binds loosest, down to Operand.
 */
#include "engine/scene/expression.h"

#include <charconv>

#include "engine/core/text.h"

namespace merinth {
namespace {

const std::string* Lookup(const Variables& variables, std::string_view name) {
    // Searching from the back is what lets a later entry hide an earlier one.
    const auto found = std::ranges::find(variables.rbegin(), variables.rend(), name, &Element::Attribute::name);
    return found == variables.rend() ? nullptr : &found->value;
}

bool IsNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

/// Works out one arithmetic expression by recursive descent.
class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables) : whole(text), rest(text), variables(variables) {}

    double Result() {
        const double value = Comparison();
        // Text left over means that the expression did not end where the grammar does, as in "1
        // 2". An infinite or undefined result, such as that of "1/0", is refused too.
        if (!Trim(rest).empty() || !std::isfinite(value)) Reject();
        return value;
    }

private:
    [[noreturn]] void Reject() const { throw Failure("cannot work out {{{}}}", whole); }

    // Drops the sign from `rest` if it comes next. Blanks in front are dropped even when it does
    // not, which Operand() relies on.
    bool Take(std::string_view sign) {
        rest = Trim(rest);
        if (!rest.starts_with(sign)) return false;
        rest.remove_prefix(sign.size());
        return true;
    }

    double Comparison() {
        const double left = Sum();
        if (Take("==")) return left == Sum();
        if (Take("!=")) return left != Sum();
        // The two-letter signs are tried before "<" and ">", which would otherwise take the first
        // letter and leave "=" behind. Only one comparison is read per level, so "1<2<3" is
        // rejected.
        if (Take("<=")) return left <= Sum();
        if (Take(">=")) return left >= Sum();
        if (Take("<")) return left < Sum();
        if (Take(">")) return left > Sum();
        return left;
    }

    double Sum() {
        for (double value = Product();;) {
            if (Take("+"))
                value += Product();
            else if (Take("-"))
                value -= Product();
            else
                return value;
        }
    }

    // The loop works from left to right: "8/4*2" is 4, not 1.
    double Product() {
        for (double value = Power();;) {
            if (Take("*"))
                value *= Power();
            else if (Take("/"))
                value /= Power();
            else if (Take("%"))
                value = std::fmod(value, Power());
            else
                return value;
        }
    }

    // The minus sign covers the power after it, so "-2^2" is -4. The exponent is read by Power()
    // again, so "2^3^2" is 2^9 = 512 and "2^-1" is 0.5.
    double Power() {
        if (Take("-")) return -Power();
        const double base = Operand();
        return Take("^") ? std::pow(base, Power()) : base;
    }

    double Operand() {
        if (Take("(")) return UpTo(")");
        const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, IsNameLetter));
        if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return Number();
        rest.remove_prefix(name.size());
        return Take("(") ? Function(name) : Variable(name);
    }

    double UpTo(std::string_view sign) {
        const double value = Comparison();
        if (!Take(sign)) Reject();
        return value;
    }

    double Number() {
        double number = 0;
        const auto [end, error] = std::from_chars(rest.begin(), rest.end(), number);
        if (error != std::errc()) Reject();
        rest = {end, rest.end()};
        return number;
    }

    double Variable(std::string_view name) const {
        const std::string* text = Lookup(variables, name);
        if (!text) throw Failure("there is no parameter \"{}\"", name);
        if (const auto number = FromText<double>(*text)) return *number;
        if (const auto flag = ParseBool(*text)) return *flag;
        throw Failure("{} is \"{}\", which is no number", name, *text);
    }

    double Function(std::string_view name) {
        if (name == "min" || name == "max") {
            // Two declarations fix the order: the first must read up to the comma before the
            // second reads on from there.
            const double first = UpTo(","), second = UpTo(")");
            return name == "min" ? std::min(first, second) : std::max(first, second);
        }
        const double value = UpTo(")");
        if (name == "round") return std::round(value);
        if (name == "floor") return std::floor(value);
        if (name == "abs") return std::abs(value);
        // Angles are in degrees: "sin(30)" gives 0.5.
        if (name == "sin") return std::sin(value * M_PI / 180);
        if (name == "cos") return std::cos(value * M_PI / 180);
        Reject();
    }

    std::string_view whole, rest;
    const Variables& variables;
};

/// "name==word" and "name!=word", where the name's value is no number.
std::optional<bool> CompareTexts(std::string_view expression, const Variables& variables) {
    const size_t sign = std::min(expression.find("=="), expression.find("!="));
    if (sign == expression.npos) return std::nullopt;
    const std::string* left = Lookup(variables, Trim(expression.substr(0, sign)));
    const std::string_view right = Trim(expression.substr(sign + 2));
    if (!left || (FromText<double>(*left) && !right.empty())) return std::nullopt;
    // The right side is taken as written, not looked up. If `state` is "open", "state==open" gives
    // true, and "state!=open" false, as the texts are equal but the sign is not "=".
    return (*left == right) == (expression[sign] == '=');
}

std::string Evaluate(std::string_view expression, const Variables& variables) {
    // A bare name gives its text unchanged, so values that are no numbers can be filled in.
    if (const std::string* value = Lookup(variables, expression)) return *value;
    if (const auto answer = CompareTexts(expression, variables)) return *answer ? "1" : "0";
    const double value = Calculator(expression, variables).Result();
    // Hides small rounding errors: 2.9999999999 is written as "3", while 2.5 keeps its fraction.
    const bool isWhole = std::abs(value - std::round(value)) < 1e-9;
    return isWhole ? std::to_string(RoundToInt(value)) : FloatText(static_cast<float>(value));
}

}  // namespace

std::string FillBraces(std::string_view text, const Variables& variables) {
    std::string filled;
    for (size_t open; (open = text.find('{')) != text.npos;) {
        filled += text.substr(0, open);
        text.remove_prefix(open + 1);
        // A doubled brace stands for one plain "{": "a{{b" becomes "a{b". Here `text` already
        // starts after the first brace, so close = 0 drops just the second.
        const size_t close = text.starts_with('{') ? 0 : text.find('}');
        if (close == text.npos) throw Failure("a brace is not closed");
        filled += text.starts_with('{') ? "{" : Evaluate(text.substr(0, close), variables);
        // Moves past the closing brace, so an inserted value is not searched for braces itself.
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

}  // namespace merinth
