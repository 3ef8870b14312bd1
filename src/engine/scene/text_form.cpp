/*
 * Reads and writes the text form of the basic value types. Parse reports unusable text by
 * returning false and Format gives the text back. The vectors share one number reader, rotations
 * pass through a Vec3 of angles, and colors try an alpha suffix, hex digits, a defined name and
 * plain numbers, in that order.
 */
#include "engine/scene/text_form.h"

#include <charconv>

#include "engine/core/text.h"
#include "engine/scene/content.h"

namespace merinth {
namespace {

// Leaves the value alone when parsing failed.
template <class T>
bool Store(const std::optional<T>& parsed, T& value) {
    if (parsed) value = *parsed;
    return parsed.has_value();
}

/// Reads up to four numbers between spaces or commas. Returns how many, or 0 on anything else.
int ParseNumbers(std::string_view text, Vec4& numbers) {
    constexpr std::string_view kSeparators = " ,\n";
    int count = 0;
    for (size_t begin; (begin = text.find_first_not_of(kSeparators)) != text.npos; ++count) {
        const size_t end = std::min(text.find_first_of(kSeparators, begin), text.size());
        const std::optional<float> number = ParseFloat(text.substr(begin, end - begin));
        // A fifth number voids the whole text: "1 2 3 4 5" gives 0, not 4. Infinity and NaN are
        // refused as well.
        if (!number || !std::isfinite(*number) || count == 4) return 0;
        numbers[count] = *number;
        text.remove_prefix(end);
    }
    return count;
}

template <int size>
bool ParseVector(std::string_view text, glm::vec<size, float>& value) {
    Vec4 numbers{0};
    const int count = ParseNumbers(text, numbers);
    if (count != 1 && count != size && !(size == 3 && count == 2)) return false;
    // Narrowing from Vec4 loses nothing that was written, as surplus numbers were refused above:
    // "1 2 3" is no Vec2.
    value = count == 1 ? Vec4(numbers.x) : numbers;
    return true;
}

template <int size>
std::string FormatVector(const glm::vec<size, float>& value) {
    std::string text = FloatText(value[0]);
    for (int i = 1; i < size; ++i) text += ' ' + FloatText(value[i]);
    return text;
}

bool ParseHexColor(std::string_view digits, Color& value) {
    unsigned bits = 0;
    const char* end = digits.data() + digits.size();
    // Comparing the end pointer refuses texts that only begin with hex digits.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, bits, 16).ptr != end)
        return false;
    // The last two of eight digits are the alpha: "ff000080" is red with 128/255, about 0.5.
    value = digits.size() == 6 ? Color::FromRgb(bits) : Color::FromRgb(bits >> 8, (bits & 255) / 255.f);
    return true;
}

// Each step through a named color uses up one of `namesLeft`, so colors that name each other in a
// circle end in a refusal instead of endless recursion. The alpha behind a slash replaces the one
// the color had. It is read last, so a bad alpha returns false with the color already stored.
bool ParseColor(std::string_view text, Color& value, int namesLeft) {
    if (const size_t slash = text.find('/'); slash != text.npos)
        return ParseColor(text.substr(0, slash), value, namesLeft) &&
               Store(ParseFloat(text.substr(slash + 1)), value.a);
    if (text.starts_with('#')) return ParseHexColor(text.substr(1), value);
    if (const Element* named = Content::Find("color", text))
        return namesLeft > 0 && ParseColor((*named)["value"], value, namesLeft - 1);
    // The alpha stays 1 when three numbers are given. Unlike for vectors, a single number does not
    // stand for all channels.
    Vec4 channels{1};
    if (ParseNumbers(text, channels) < 3) return false;
    value = {channels.r, channels.g, channels.b, channels.a};
    return true;
}

void CheckColor(const Element& color) {
    color.AllowOnly({"name", "value"});
    color.Get<Color>("value");
}

}  // namespace

DEFINITION("color", CheckColor);

bool TextForm<bool>::Parse(std::string_view text, bool& value) {
    // The type is spelled out because it cannot be deduced for an optional from a plain bool.
    if (text == "0" || text == "1") return Store<bool>(text == "1", value);
    return Store(ParseBool(text), value);
}
std::string TextForm<bool>::Format(const bool& value) {
    return BoolText(value);
}

bool TextForm<int>::Parse(std::string_view text, int& value) {
    return Store(ParseInt(text), value);
}
std::string TextForm<int>::Format(const int& value) {
    return std::to_string(value);
}

bool TextForm<float>::Parse(std::string_view text, float& value) {
    return Store(ParseFloat(text), value);
}
std::string TextForm<float>::Format(const float& value) {
    return FloatText(value);
}

bool TextForm<double>::Parse(std::string_view text, double& value) {
    // The number must fill the whole text: "1.5x" is refused, although `value` then already holds
    // 1.5.
    return !text.empty() && std::from_chars(text.begin(), text.end(), value).ptr == text.end();
}
std::string TextForm<double>::Format(const double& value) {
    return fmt::format("{}", value);
}

bool TextForm<std::string>::Parse(std::string_view text, std::string& value) {
    value = text;
    return true;
}
std::string TextForm<std::string>::Format(const std::string& value) {
    return value;
}

bool TextForm<Vec2>::Parse(std::string_view text, Vec2& value) {
    return ParseVector<2>(text, value);
}
std::string TextForm<Vec2>::Format(const Vec2& value) {
    return FormatVector<2>(value);
}
bool TextForm<Vec3>::Parse(std::string_view text, Vec3& value) {
    return ParseVector<3>(text, value);
}
std::string TextForm<Vec3>::Format(const Vec3& value) {
    return FormatVector<3>(value);
}
bool TextForm<Vec4>::Parse(std::string_view text, Vec4& value) {
    return ParseVector<4>(text, value);
}
std::string TextForm<Vec4>::Format(const Vec4& value) {
    return FormatVector<4>(value);
}

bool TextForm<Quat>::Parse(std::string_view text, Quat& value) {
    // The vector rules apply here too, so "0 90" means "0 90 0".
    Vec3 degrees;
    if (!ParseVector<3>(text, degrees)) return false;
    value = Euler(degrees);
    return true;
}
std::string TextForm<Quat>::Format(const Quat& value) {
    // The angles may differ from those once parsed, since different triples can describe the same
    // rotation.
    return ToText(EulerAngles(value));
}

bool TextForm<Color>::Parse(std::string_view text, Color& value) {
    return ParseColor(text, value, 8);
}
std::string TextForm<Color>::Format(const Color& value) {
    // Clamping keeps each channel at two digits, so a channel above 1 is written as ff and reads
    // back as 1.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    const std::string rgb = fmt::format("#{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b));
    // The alpha is left out when it rounds to 255, because six digits read back as opaque. With an
    // alpha of 0.2, red becomes "#ff000033".
    return byte(value.a) == 255 ? rgb : fmt::format("{}{:02x}", rgb, byte(value.a));
}

}  // namespace merinth
