/*
 * Reads a step's arguments from left to right by cutting each one off the front of a single
 * remaining text. What a reader returns therefore depends on what was read before it. Path, File
 * and Point are built on Word and Rest.
 */
#include "playtest/step.h"

#include "engine/core/text.h"
#include "engine/platform/screen.h"

namespace merinth {

bool Arguments::IsEmpty() const {
    return Trim(rest).empty();
}

std::string Arguments::Word() {
    rest = Trim(rest);
    if (rest.empty()) throw Failure("an argument is missing");
    const bool isQuoted = rest.starts_with('"');
    if (isQuoted) rest.remove_prefix(1);
    const std::string_view word = rest.substr(0, rest.find_first_of(isQuoted ? "\"" : " \t"));
    // Drops the separator or closing quote as well: `"a b" c` leaves ` c`. A word that ends the
    // text may have neither, hence the min.
    rest.remove_prefix(std::min(word.size() + 1, rest.size()));
    return std::string(word);
}

bool Arguments::Take(std::string_view word) {
    Arguments ahead = *this;
    // IsEmpty comes first because Word throws on nothing; working on a copy leaves a different
    // word unread.
    if (IsEmpty() || ahead.Word() != word) return false;
    *this = ahead;
    return true;
}

std::string Arguments::Rest() {
    const std::string_view all = Trim(std::exchange(rest, {}));
    const bool isQuoted = all.size() >= 2 && all.starts_with('"') && all.ends_with('"');
    return std::string(isQuoted ? all.substr(1, all.size() - 2) : all);
}

std::string Arguments::Path() {
    return IsEmpty() ? Word() : Rest();
}

Files::Path Arguments::File() {
    const Files::Path file = Path();
    return Files::Exists(folder / file) ? folder / file : file;
}

Vec2 Arguments::Point() {
    const float x = Number();
    // On a screen 720 high, a written y of 20 becomes 700.
    return {x, Screen::Size().y - Number()};
}

}  // namespace merinth
