#pragma once

#include <string>

namespace merinth {

/// The calls that led here, innermost first, one a line.
std::string StackTrace();

}  // namespace merinth
