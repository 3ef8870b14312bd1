#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace merinth {

/// Turns <b>, <i> and <color=...> into Pango's markup. Anything else in angle brackets stays as text; tags that do not
/// pair up give nothing.
std::optional<std::string> ToPangoMarkup(std::string_view text);

}  // namespace merinth
