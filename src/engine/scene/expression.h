#pragma once

#include "engine/scene/content.h"

namespace merinth {

/// Later entries hide earlier ones of the same name.
using Variables = std::vector<Element::Attribute>;

/// Replaces each "{...}" by its value (docs/content.md). Throws a Failure on an unknown name or bad arithmetic.
std::string FillBraces(std::string_view text, const Variables& variables);

/// The definitions that a <repeat> at the top of a file stands for.
std::vector<Element> ExpandRepeatedDefinitions(const Element& repeat);

}  // namespace merinth
