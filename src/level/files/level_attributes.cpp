/*
 * Moves values between a component's fields and the text attributes of one element, in the
 * direction the object was made for. Each typed Required overload pairs a formatter with a parser
 * and hands both to Exchange, which writes or reads. A value that cannot be read ends in Refuse,
 * which throws, so the calls after it in the list no longer run.
 */
#include "level/files/level_attributes.h"

//@includes

namespace merinth {
namespace {

// Infinity and NaN count as unreadable, just like text that is no number.
std::optional<float> ParseFinite(std::string_view text) {
    const std::optional<float> value = ParseFloat(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string VectorText(Vec3 v) { return fmt::format("({}, {}, {})", FixedText(v.x, 2), FixedText(v.y, 2), FixedText(v.z, 2)); }

// "(1.00, 2.50, -3.00)" loses its brackets and is cut at the commas into three numbers. Fewer than
// three, or one that is not finite, gives nothing.
std::optional<Vec3> GetVectorFromString(std::string_view text) {
    const auto parts = Split(ReplaceAll(ReplaceAll(std::string(text), "(", ""), ")", " "), ',');
    Vec3 vector;
    for (size_t axis = 0; axis < 3; ++axis) {
        const auto value = axis < parts.size() ? ParseFinite(parts[axis]) : std::nullopt;
        if (!value) return std::nullopt;
        vector[axis] = *value;
    }
    return vector;
}

}  // namespace

template <class T>
void LevelAttributes::Exchange(std::string_view name, T& value, std::string (*format)(T),
                               std::optional<T> (*parse)(std::string_view)) {
    if (written) {
        written->Set(name, format(value));
        return;
    }
    // Parsed into a local first, so the field keeps its old value when Refuse throws.
    const std::optional<T> parsed = parse(element[name]);
    if (!parsed) Refuse(name);
    value = *parsed;
}

void LevelAttributes::Refuse(std::string_view name) const {
    // Exchange comes here for missing and unreadable values alike; this check tells them apart in
    // the message.
    if (!Has(name)) throw Failure("line {}: <{}> lacks \"{}\"", element.line, element.kind, name);
    throw Failure("line {}: <{}> has the bad value {}=\"{:.40}\"", element.line, element.kind, name, element[name]);
}

void LevelAttributes::Text(std::string_view name, std::string& value) {
    if (written)
        written->Set(name, value);
    else
        value = element[name];
}

void LevelAttributes::Required(std::string_view name, std::string& value) {
    // Text would take a missing attribute as empty. One that is present but empty passes.
    if (IsReading() && !Has(name)) Refuse(name);
    Text(name, value);
}

void LevelAttributes::Required(std::string_view name, bool& value) { Exchange(name, value, BoolText, ParseBool); }
void LevelAttributes::Required(std::string_view name, int& value) { Exchange<int>(name, value, std::to_string, ParseInt); }
void LevelAttributes::Required(std::string_view name, float& value) { Exchange(name, value, FloatText, ParseFinite); }
void LevelAttributes::Required(std::string_view name, Vec3& value) { Exchange(name, value, VectorText, GetVectorFromString); }

void LevelAttributes::Colour(std::string_view name, Color& value) {
    // Alpha is forced to 1, so the file does not hold how transparent the colour was. On reading,
    // Text replaces this string.
    std::string text = ToUpper(ToText(value.WithAlpha(1)));
    Text(name, text);
    const bool isHex = text.size() == 7 && text[0] == '#' && !Contains(text, "/");
    if (IsReading()) value = isHex ? FromText<Color>(text).value_or(kClear) : kClear;
}

void GameEditor::IGameEditorSaveLoadComponentData::LoadGameEditorComponentData(const Element& element) {
    auto attributes = LevelAttributes::Reading(element);
    ExchangeSettings(attributes);
}

Element& GameEditor::IGameEditorSaveLoadComponentData::SaveGameEditorComponentData(Element& element) {
    auto attributes = LevelAttributes::Writing(element);
    ExchangeSettings(attributes);
    return element;
}

}  // namespace merinth
