/*
 * Converts numbers, dates and booleans to text and back, and cuts, replaces, recases and compares
 * strings. The formats are fixed and do not follow the user's locale. Each parser trims its input,
 * must match all of what remains and returns nothing on failure rather than throwing. Dates pass
 * through Calendar in both directions, and ICU handles letter case and sorting, where bytes are
 * not enough.
 */
#include "engine/core/text.h"

#include <fmt/format.h>
#include <unicode/coll.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace merinth {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

struct Calendar {
    int year, month, day, hour, minute, second;
};

Calendar ToCalendar(DateTime moment) {
    using namespace std::chrono;
    // Floor, not a cast, which would cut toward zero: a second before 1970 must be 23:59:59 on 31
    // December 1969.
    const sys_days midnight = floor<days>(moment);
    const year_month_day date{midnight};
    const hh_mm_ss time{floor<seconds>(moment - midnight)};
    return {int(date.year()),          int(unsigned(date.month())), int(unsigned(date.day())),
            int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count())};
}

std::optional<DateTime> FromCalendar(const Calendar& c) {
    using namespace std::chrono;
    const year_month_day date{year(c.year), month(c.month), day(c.day)};
    // ok() turns down days such as 30 February. Negative fields cannot arrive, as MatchDate reads
    // digits only.
    if (c.year < 1 || !date.ok() || c.hour > 23 || c.minute > 59 || c.second > 59) return std::nullopt;
    return sys_days(date) + hours(c.hour) + minutes(c.minute) + seconds(c.second);
}

/// In a pattern, y M d h m s stand for digits of that field, '?' for any letter, and the rest for themselves.
std::optional<Calendar> MatchDate(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;
    constexpr std::string_view kFieldLetters = "yMdhms";
    int fields[6] = {};
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t field = kFieldLetters.find(pattern[i]);
        // Case matters here: M is the month and m the minute. T and Z are no field letters, so
        // they must appear in the text as they are.
        if (field == kFieldLetters.npos) {
            if (pattern[i] != '?' && pattern[i] != text[i]) return std::nullopt;
        } else {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            // Digits of a field gather from left to right: 2, 20, 202, 2024.
            fields[field] = fields[field] * 10 + (text[i] - '0');
        }
    }
    return Calendar{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes no plus sign, so it is removed here. "+-5" keeps its plus and so fails,
    // where otherwise it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping before the end is a failure too: "12px" is not 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

icu::UnicodeString ToUnicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

}  // namespace

std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The test for zero also catches negative zero, which would print as "-0".
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string FixedText(float value, int decimals, int integerDigits) {
    if (!std::isfinite(value)) return FloatText(value);
    // What is rounded is the 7-digit decimal, so that 2.675 goes up although the float lies just below it.
    const double shifted = *ParseNumber<double>(FloatText(value)) * std::pow(10., decimals);
    // Scaling can land just below a half: 1.005 * 100 gives 100.49999999999999. The tiny factor
    // lifts it over, so two decimals give 1.01. Halves go away from zero.
    const double rounded = std::round(shifted * (1 + 1e-15));
    // The width counts the point and decimals but not the sign, which is written apart: 3.14159
    // with 2 decimals and 2 integer digits gives "03.14", and its negative "-03.14". A value that
    // rounds to zero gets no minus.
    const int width = integerDigits + (decimals > 0 ? decimals + 1 : 0);
    return fmt::format("{}{:0{}.{}f}", rounded < 0 ? "-" : "", std::abs(rounded) / std::pow(10., decimals), width,
                       decimals);
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::string DateText(DateTime moment) {
    const Calendar c = ToCalendar(moment);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, c.hour, c.minute, c.second);
}

std::string ShortDateText(DateTime moment) {
    const Calendar c = ToCalendar(moment);
    return fmt::format("{:02}.{:02}.{:04} {:02}:{:02}", c.day, c.month, c.year, c.hour, c.minute);
}

std::string IsoDateText(DateTime moment) {
    const Calendar c = ToCalendar(moment);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const auto is = [word = Trim(text)](std::string_view wanted) {
        // Setting this bit turns an ASCII capital into its small letter. Equal also compares the
        // lengths, so "trues" fails.
        return std::ranges::equal(word, wanted, [](char letter, char lower) { return (letter | 0x20) == lower; });
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

std::optional<DateTime> ParseDate(std::string_view text) {
    text = Trim(text);
    // These are the forms that DateText and IsoDateText write; what ShortDateText writes cannot be
    // read back.
    for (std::string_view pattern : {"MM/dd/yyyy hh:mm:ss", "yyyy-MM-ddThh:mm:ssZ"})
        if (const auto calendar = MatchDate(text, pattern)) return FromCalendar(*calendar);

    // The form of dates in HTTP headers. GMT cannot stand in the pattern, where its M would mean a
    // month digit, so it is checked below. The weekday is not checked.
    auto calendar = MatchDate(text, "???, dd ??? yyyy hh:mm:ss ???");
    if (!calendar || !text.ends_with("GMT")) return std::nullopt;
    constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const size_t month = kMonths.find(text.substr(8, 3));
    // A match must begin at a multiple of three, or "anF" would pass as a month. "Nov" is found at
    // 30 and gives 30 / 3 + 1 = 11.
    if (month == kMonths.npos || month % 3 != 0) return std::nullopt;
    calendar->month = static_cast<int>(month / 3 + 1);
    return FromCalendar(*calendar);
}

// The result is a view into the caller's text and lives no longer than that.
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    // What follows the last separator is a piece even when empty: "a,,b" gives three pieces, and
    // an empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    // Trimming before each word swallows runs of white space, so unlike Split this never yields an
    // empty piece.
    while (!(text = Trim(text)).empty()) {
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty `what` matches everywhere, and the loop might never end.
    if (what.empty()) return text;
    // The search goes on behind the inserted text, so replacing "a" with "aa" comes to an end.
    for (size_t at = 0; (at = text.find(what, at)) != text.npos; at += with.size()) text.replace(at, what.size(), with);
    return text;
}

std::string ToUpper(std::string_view text, const char* language) {
    // The language matters: in Turkish, "i" becomes a dotted capital. The length may change as
    // well, as "ß" becomes "SS".
    return ToUtf8(ToUnicode(text).toUpper(language));
}
std::string ToLower(std::string_view text, const char* language) {
    return ToUtf8(ToUnicode(text).toLower(language));
}

int Collate(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    // Built once, at the first call, for the root locale, so the order does not depend on the
    // player's language. If ICU cannot build it, bytes are compared instead. Only the sign of the
    // result counts.
    static const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    return collator ? collator->compareUTF8(a, b, status) : a.compare(b);
}

}  // namespace merinth
