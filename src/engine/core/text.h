#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.h"

// Text forms of numbers, flags and dates. None depends on the process locale.
namespace merinth {

/// At most 7 significant digits: "1", "2.5", "1E-05", "1.234568E+07", "NaN".
std::string FloatText(float value);
/// Exactly this many decimals, and at least `integerDigits` before the point, the sign before them all ("-05.0");
/// halves go away from zero.
std::string FixedText(float value, int decimals, int integerDigits = 1);
/// "True" or "False".
std::string BoolText(bool value);
/// "12/31/2026 23:59:00".
std::string DateText(DateTime moment);
/// "31.12.2026 23:59".
std::string ShortDateText(DateTime moment);
/// "2026-12-31T23:59:00Z".
std::string IsoDateText(DateTime moment);

/// Each reads the whole text, apart from white space around it, or gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);
/// Reads the forms of DateText and IsoDateText, and HTTP's "Thu, 31 Dec 2026 23:59:00 GMT".
std::optional<DateTime> ParseDate(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

/// `language` is a tag such as "tr", for the few whose letters case differently.
std::string ToUpper(std::string_view text, const char* language = "en");
std::string ToLower(std::string_view text, const char* language = "en");
/// Dictionary order: negative when `a` comes first.
int Collate(std::string_view a, std::string_view b);

}  // namespace merinth
