#pragma once

#include "toolkit/localisation/text_table.h"

namespace merinth {

/// One line for each fault of a table: bad lines, missing translations, lost placeholders, unbalanced markup and
/// letters that no font has.
std::vector<std::string> FindTextProblems(const VELMLocalizatorBD& table);

}  // namespace merinth
