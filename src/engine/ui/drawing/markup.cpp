/*
 * Rewrites the content's small tag language as Pango markup in one pass from left to right. Each
 * piece between angle brackets goes to Translate, and a '<' it declines is escaped. Pango then
 * parses the result, its only use here being to reject tags that do not balance.
 */
#include "engine/ui/drawing/markup.h"

#include <pango/pango.h>

#include "engine/core/text.h"
#include "engine/scene/text_form.h"

namespace merinth {
namespace {

/// A colour of the content, else one of the common names.
std::optional<std::string> ColorCode(const std::string& written) {
    if (const std::optional<Color> color = FromText<Color>(written)) return ToText(*color);
    PangoColor unused;
    return pango_color_parse(&unused, written.c_str()) ? std::optional(written) : std::nullopt;
}

/// What a tag, without its brackets, becomes.
std::optional<std::string> Translate(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") return fmt::format("<{}>", tag);
    if (tag == "/color") return "</span>";
    if (!tag.starts_with(kColor)) return std::nullopt;
    const auto code = ColorCode(ReplaceAll(std::string(tag.substr(kColor.size())), "\"", ""));
    return code ? std::optional(fmt::format("<span color='{}'>", *code)) : std::nullopt;
}

}  // namespace

std::optional<std::string> ToPangoMarkup(std::string_view text) {
    std::string markup;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t close = text[i] == '<' ? text.find('>', i) : text.npos;
        // A refused '<' costs one character, not the text up to the '>'. In "a < <b>x</b>" the
        // first '<' finds the '>' of <b>, is refused and escaped, and the next '<' still opens the
        // bold.
        if (const auto tag = close != text.npos ? Translate(text.substr(i + 1, close - i - 1)) : std::nullopt) {
            markup += *tag;
            i = close;
        } else {
            // '&' is escaped too, so a written entity shows as typed.
            markup += text[i] == '<' ? "&lt;" : text[i] == '&' ? "&amp;" : text.substr(i, 1);
        }
    }
    if (!pango_parse_markup(markup.c_str(), -1, 0, nullptr, nullptr, nullptr, nullptr)) return std::nullopt;
    return markup;
}

}  // namespace merinth
